#pragma once
// A scene object that runs timed routines for code that has no component of its own:
//   RoutineProvider::Instance()->StartRoutine(Blink(target));
// The first provider stays; any later one destroys its own scene object on creation. The
// survivor moves to the root of the scene, so that it outlives whatever template it came with
// (the engine keeps one scene for the whole run, and level loads destroy only level objects).
#include "util/Singleton.h"

class RoutineProvider : public TarnGames::Singleton<RoutineProvider> {
  protected:
    void Awake() override;
};
