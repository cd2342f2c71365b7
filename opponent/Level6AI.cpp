#include "opponent/Level6AI.h"

engine::Routine Level6AI::Play() {
    using Wait = engine::WaitForSeconds;
    co_await Wait{0.1f};
    Home(3);  // 0.1 s
    Home(2);
    co_await Wait{2};
    Home(0);  // 2.1 s
    co_await Wait{2};
    Home(1);                           // 4.1 s
    co_await GrowingBarrage(4, 3.5f);  // first bomb at 7.6 s, shot 0.2 s later, then the gap grows
}
