#pragma once
// Whether the player has started the level: the first press, or a level started from a panel's
// button. The scripted opponent waits for it, so that nothing is lost before the player has
// touched the game (a loss then would be dropped unseen: only a started game counts one).
// The level flow's GameManager implements it.
class IGameStart {
  public:
    virtual bool IsGameStarted() const = 0;

  protected:
    ~IGameStart() = default;
};
