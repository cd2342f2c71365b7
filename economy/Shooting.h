#pragma once
// The shot, on the same play-area element as Merging (after it, so that a miss puts the bomb
// back first): during the fight, the release of the carried bomb over an opponent cell fires
// it there (the cell's warning starts at once, the strike follows 1.3 s later); a release
// anywhere else misses and the bomb goes back. Either way the release ends the fight.
//
// The target ray runs through the pointer + _offset, without the cell ray's lift.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerHandlers.h"

class Consumable;

class Shooting : public engine::Component, public engine::IPointerUpHandler {
  public:
    bool _isFightStarted = false;
    // Handed over by Merging at the fight start; kept after the shot (a used bomb reads none).
    engine::Ref<Consumable> _bomb;
    engine::Vector3 _offset{0, 0, 0};  // the drag's offset, copied from Merging

    void SetBomb(Consumable* bomb, engine::Vector3 offset);
    void OnPointerUp(const engine::PointerEventData& data) override;

  protected:
    void Start() override;

  private:
    void OnFightStart() { _isFightStarted = true; }
    void OnFightEnd() { _isFightStarted = false; }
};
