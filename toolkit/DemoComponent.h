#pragma once
// The reference implementation of the serializable-component contract. Its stored text, with
// the defaults and empty collections:
//   _floatFiled!0.0000000;_intFiled!0;_stringFiled!Default
//   Value;_vectorsArrayFiled!;_colorsListFiled!;
//
// A new persisted field goes in three places that must agree: the field, PreferenceValues,
// and both GetSerializableStates and SetSerializableStates (a round-trip test compares them).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "toolkit/ISerializableBehaviour.h"
#include "toolkit/PreferenceValueAttribute.h"
#include "toolkit/SerializationSettings.h"

namespace TarnGames::Serialization::Demo {

class DemoComponent : public engine::Component, public ISerializableBehaviour {
  public:
    // ---- persisted (designer values) ------------------------------------------------------
    float _floatFiled = 0;
    int32_t _intFiled = 0;
    std::string _stringFiled = "Default Value";
    std::vector<engine::Vector3> _vectorsArrayFiled;
    std::vector<engine::Color> _colorsListFiled;
    // ---- not persisted ----------------------------------------------------------------------
    std::string _notSerializableField = "Default Value";
    SerializationSettings _serializationSettings;

    static constexpr std::array PreferenceValues = {
        PreferenceValueAttribute::On("_floatFiled"),
        PreferenceValueAttribute::On("_intFiled"),
        PreferenceValueAttribute::On("_stringFiled"),
        PreferenceValueAttribute::On("_vectorsArrayFiled"),
        PreferenceValueAttribute::On("_colorsListFiled"),
    };

    engine::Event<>& LoadEvent() override { return loadEvent_; }
    engine::Event<>& SaveEvent() override { return saveEvent_; }
    const SerializationSettings& GetSerializationSettings() const override {
        return _serializationSettings;
    }
    bool IsLoaded() const override { return isLoaded_; }
    bool IsSaved() const override { return isSaved_; }

    // Sets IsLoaded also when nothing was stored; the event waits for the first frame.
    void Load() override;
    void Save(bool updateStorage) override;
    StatesDictionary GetSerializableStates() override;
    // Each of the five names present is read back with its field's reader; missing names leave
    // their fields as they are.
    void SetSerializableStates(const StatesDictionary& states) override;
    void ValidateSerializationSettings() override {}
    void SerializationAwake() override;
    void SerializationStart() override;

    // Editor buttons.
    void SaveDemo() { Save(true); }
    void LoadDemo() { Load(); }

  private:
    engine::Event<> loadEvent_;
    engine::Event<> saveEvent_;
    bool _isStartCalled = false;
    bool isLoaded_ = false;
    bool isSaved_ = false;
};

}  // namespace TarnGames::Serialization::Demo
