#include "opponent/Level9AI.h"

engine::Routine Level9AI::Play() {
    using Wait = engine::WaitForSeconds;
    co_await Wait{0.1f};
    Home(2);  // 0.1 s
    Home(1);
    co_await Wait{2};
    Tools(0);  // 2.1 s
    co_await Wait{2};
    Home(5);  // 4.1 s
    co_await Wait{2};
    Home(3);                        // 6.1 s
    co_await GrowingBarrage(4, 3);  // first bomb at 9.1 s, shot 0.2 s later, then the gap grows
}
