#include "opponent/Level1AI.h"

engine::Routine Level1AI::Play() {
    using Wait = engine::WaitForSeconds;
    co_await Wait{0.1f};
    Home(3);  // 0.1 s
    co_await Wait{2};
    Home(5);  // 2.1 s
    float shotInterval = 4;
    co_await Wait{4};
    for (;;) {  // first bomb at 6.1 s, shot 0.2 s later
        Bomb(4);
        co_await Wait{0.2f};
        ShootFrom(4);
        co_await Wait{shotInterval};
    }
}
