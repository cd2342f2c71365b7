/*
 * Carries five fields of a component to and from named texts and announces loading and saving
 * through events. Before SerializationStart a load or save only sets its flag; the start then
 * raises one event for each flag that is set. From then on every Load or Save raises its own
 * event.
 */
#include "toolkit/DemoComponent.h"

#include "toolkit/SerializationUtils.h"
#include "toolkit/Serializer.h"

namespace TarnGames::Serialization::Demo {

void DemoComponent::Save(bool updateStorage) {
    Serializer::Save(*this, updateStorage);
    // Set before the event, so a listener that asks IsSaved() already gets true.
    isSaved_ = true;
    if (_isStartCalled) saveEvent_.Raise();
}

void DemoComponent::Load() {
    Serializer::Load(*this);
    isLoaded_ = true;
    if (_isStartCalled) loadEvent_.Raise();
}

StatesDictionary DemoComponent::GetSerializableStates() {
    StatesDictionary states;
    // These names must match the ones in SetSerializableStates letter for letter; a name that is
    // not found there leaves its field unchanged without an error.
    states.Add("_floatFiled", SerializationUtils::FromObjectToString(_floatFiled));
    states.Add("_intFiled", SerializationUtils::FromObjectToString(_intFiled));
    states.Add("_stringFiled", SerializationUtils::FromObjectToString(_stringFiled));
    states.Add("_vectorsArrayFiled",
               SerializationUtils::FromCollectionToString(_vectorsArrayFiled));
    states.Add("_colorsListFiled", SerializationUtils::FromCollectionToString(_colorsListFiled));
    return states;
}

void DemoComponent::SetSerializableStates(const StatesDictionary& states) {
    auto text = [&](std::string_view name) -> std::optional<std::string> {
        const std::optional<std::string>* found = states.Find(name);
        // A missing name returns none and the field is kept. A name stored without a value goes on
        // as the NullValue text, so the field's reader still runs.
        if (!found) return std::nullopt;
        return found->value_or(std::string(SerializationUtils::NullValue));
    };
    if (auto t = text("_floatFiled"))
        _floatFiled = SerializationUtils::FromStringToObject<float>(*t);
    if (auto t = text("_intFiled")) _intFiled = SerializationUtils::FromStringToObject<int32_t>(*t);
    if (auto t = text("_stringFiled"))
        _stringFiled = SerializationUtils::FromStringToObject<std::string>(*t);
    if (auto t = text("_vectorsArrayFiled"))
        _vectorsArrayFiled = SerializationUtils::FromStringToArray<engine::Vector3>(*t);
    if (auto t = text("_colorsListFiled"))
        _colorsListFiled = SerializationUtils::FromStringToList<engine::Color>(*t);
}

void DemoComponent::SerializationAwake() {
    if (_serializationSettings.LoadOnAwake()) Load();
}

void DemoComponent::SerializationStart() {
    if (isLoaded_) loadEvent_.Raise();
    if (isSaved_) saveEvent_.Raise();
    // Set last, so that a Save called from a load listener is announced once, by the line above,
    // and not twice.
    _isStartCalled = true;
}

}  // namespace TarnGames::Serialization::Demo
