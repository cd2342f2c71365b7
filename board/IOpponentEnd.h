#pragma once
// The loss check tells the scripted opponent that the level is decided, so that it stops
// building, merging and shooting. OpponentAI implements it (its Ended flag).
class IOpponentEnd {
  public:
    virtual void EndOpponent() = 0;

  protected:
    ~IOpponentEnd() = default;
};
