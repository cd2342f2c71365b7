/*
 * Runs a fixed sequence once; each wait counts from the step before, so changing one shifts all
 * later steps.
 */
#include "opponent/Level0AI.h"

engine::Routine Level0AI::Play() {
    using Wait = engine::WaitForSeconds;
    co_await Wait{1};
    Home(3);  // 1 s
    co_await Wait{5};
    Home(2);  // 6 s
    co_await Wait{5};
    MergeInto(2, 3);  // 11 s
    co_await Wait{5};
    Bomb(4);  // 16 s
    co_await Wait{2};
    Home(1);  // 18 s
    co_await Wait{5};
    ShootFrom(4);  // 23 s
}
