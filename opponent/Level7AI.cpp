#include "opponent/Level7AI.h"

engine::Routine Level7AI::Play() {
    using Wait = engine::WaitForSeconds;
    co_await Wait{0.1f};
    Home(3);  // 0.1 s
    Home(1);
    co_await Wait{2};
    Tools(2);  // 2.1 s
    co_await Wait{2};
    Bomb(4);                           // 4.1 s
    co_await GrowingBarrage(0, 3.5f);  // first bomb at 7.6 s, shot 0.2 s later, then the gap grows
}
