#include "opponent/Level8AI.h"

engine::Routine Level8AI::Play() {
    using Wait = engine::WaitForSeconds;
    co_await Wait{0.1f};
    Home(0);  // 0.1 s
    Home(1);
    co_await Wait{2};
    Tools(3);  // 2.1 s
    co_await Wait{2};
    Bomb(4);  // 4.1 s
    ShootFrom(4);
    co_await Wait{2};
    Home(2);                        // 6.1 s
    co_await GrowingBarrage(4, 3);  // first bomb at 9.1 s, shot 0.2 s later, then the gap grows
}
