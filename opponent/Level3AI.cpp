#include "opponent/Level3AI.h"

engine::Routine Level3AI::Play() {
    using Wait = engine::WaitForSeconds;
    co_await Wait{0.1f};
    Home(1);  // 0.1 s
    Home(2);
    co_await Wait{2};
    Tools(5);  // 2.1 s
    float shotInterval = 3.5f;
    co_await Wait{3.5f};
    for (;;) {  // first bomb at 5.6 s, shot 0.2 s later
        Bomb(4);
        co_await Wait{0.2f};
        ShootFrom(4);
        co_await Wait{shotInterval};
    }
}
