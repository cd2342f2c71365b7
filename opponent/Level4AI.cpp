#include "opponent/Level4AI.h"

engine::Routine Level4AI::Play() {
    using Wait = engine::WaitForSeconds;
    co_await Wait{0.1f};
    Home(1);  // 0.1 s
    co_await Wait{2};
    Home(2);  // 2.1 s
    co_await Wait{2};
    Home(0);  // 4.1 s
    co_await Wait{2};
    MergeInto(2, 1);  // 6.1 s
    float shotInterval = 3.5f;
    co_await Wait{3.5f};
    for (;;) {  // first bomb at 9.6 s, shot 0.2 s later
        Bomb(4);
        co_await Wait{0.2f};
        ShootFrom(4);
        co_await Wait{shotInterval};
    }
}
