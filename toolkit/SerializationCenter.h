#pragma once
// Loads or saves every serializable component of the scene at once. Nothing calls it by
// itself: no loading at start-up, no saving at pause or quit, unless the owner asks.
//
// One center lives for the whole run: the first registered stays (and moves to the root of
// the scene, so that it outlives whatever template brought it); any other center destroys its
// own scene object on creation. Events raised before the center's first frame are held for it.
#include <vector>

#include "engine/core/Event.h"
#include "toolkit/ISerializableBehaviour.h"
#include "util/Singleton.h"

namespace TarnGames::Serialization {

class SerializationCenter : public Singleton<SerializationCenter> {
  public:
    engine::Event<> LoadAllEvent;
    engine::Event<> SaveAllEvent;

    bool IsLoadedAll() const { return _isLoadedAll; }
    bool IsSavedAll() const { return _isSavedAll; }

    // Every component in the scene, inactive ones included, in the engine's order. An error
    // from one component's Load stops there: the rest stay unloaded and IsLoadedAll unset.
    void LoadAll();
    // Save(false) on each, then one flush of the preference store when `updateStorage`.
    void SaveAll(bool updateStorage = true);
    std::vector<ISerializableBehaviour*> GetAllSerializableBehaviours() const;

  protected:
    void Awake() override;
    void Start() override;

  private:
    bool _isLoadedAll = false;
    bool _isSavedAll = false;
    bool _isStartCalled = false;
};

}  // namespace TarnGames::Serialization
