#pragma once
// A wait for a timed routine until loading has happened:
//   co_await WaitForLoading();                 // until the center has loaded everything
//   co_await WaitForLoading({&inventory});     // until each of these has loaded
// Polled once per frame. Components destroyed while waited on no longer hold the wait.
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "toolkit/ISerializableBehaviour.h"
#include "toolkit/SerializationCenter.h"

namespace TarnGames::Serialization {

class WaitForLoading {
  public:
    // MissingComponentError "Serialization Center Was Not Found" when no components are given
    // and the scene has no center.
    WaitForLoading(std::initializer_list<ISerializableBehaviour*> components = {});

    bool keepWaiting() const;
    operator engine::WaitWhile() const {  // NOLINT: lets a routine co_await it directly
        return engine::WaitWhile{[wait = *this] { return wait.keepWaiting(); }};
    }

  private:
    struct Waited {
        engine::Ref<engine::Component> owner;  // liveness of the component
        ISerializableBehaviour* component;
    };
    std::vector<Waited> _waitForThem;
    engine::Ref<SerializationCenter> _serializationCenter;
};

}  // namespace TarnGames::Serialization
