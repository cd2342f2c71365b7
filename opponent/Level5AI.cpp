#include "opponent/Level5AI.h"

engine::Routine Level5AI::Play() {
    using Wait = engine::WaitForSeconds;
    co_await Wait{0.1f};
    Home(0);  // 0.1 s
    Home(2);
    co_await Wait{2};
    Tools(3);  // 2.1 s
    co_await Wait{2};
    Tools(1);  // 4.1 s
    float shotInterval = 3.5f;
    co_await Wait{3.5f};
    for (;;) {  // first bomb at 7.6 s, shot 0.2 s later
        Bomb(4);
        co_await Wait{0.2f};
        ShootFrom(4);
        co_await Wait{shotInterval};
    }
}
