// The pointer queue: what each frame sees after a burst of changes between two frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/PointerQueue.h"

namespace engine {
namespace {

// One frame's pointer as a short word: "down", "up", "held", "-" (up, nothing happening).
std::string Read(const PointerState& p) {
    if (p.down) return "down";
    if (p.up) return "up";
    return p.held ? "held" : "-";
}

std::vector<std::string> Frames(PointerQueue& queue, PointerState& pointer, int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
        queue.Advance(pointer);
        out.push_back(Read(pointer));
    }
    return out;
}

TEST(PointerQueue, APressAndReleaseBetweenTwoFramesReachTwoFramesAtTheirOwnPositions) {
    PointerQueue queue;
    PointerState pointer;
    queue.Press({10, 20});
    queue.Move({30, 40});
    queue.Release({50, 60});
    queue.Move({70, 80});
    queue.Advance(pointer);
    EXPECT_TRUE(pointer.down && pointer.held);
    EXPECT_EQ(pointer.position, Vector2(10, 20));
    queue.Advance(pointer);
    EXPECT_TRUE(pointer.up && !pointer.held);
    EXPECT_EQ(pointer.position, Vector2(50, 60));
    queue.Advance(pointer);  // nothing queued: the latest motion
    EXPECT_EQ(Read(pointer), "-");
    EXPECT_EQ(pointer.position, Vector2(70, 80));
}

TEST(PointerQueue, RepeatedStatesAreNotChangesAndADoubleClickIsTwoTaps) {
    PointerQueue queue;
    PointerState pointer;
    queue.Press({1, 1});
    queue.Press({2, 2});  // already down: a move
    queue.Release({3, 3});
    queue.Release({4, 4});  // already up
    queue.Press({5, 5});
    queue.Release({6, 6});
    EXPECT_EQ(Frames(queue, pointer, 5),
              (std::vector<std::string>{"down", "up", "down", "up", "-"}));
}

TEST(PointerQueue, AFloodPastItsCapacityDropsTheLastTapsAndEndsInTheRightState) {
    PointerQueue queue;
    PointerState pointer;
    for (size_t i = 0; i < PointerQueue::kCapacity + 3; ++i) queue.Set({0, 0}, i % 2 == 0);
    // Changes 0..15 fill it; 16 (a press) cancels 15 (a release); 17 (a release) takes its
    // place; 18 (a press) cancels it again.
    EXPECT_TRUE(queue.held());
    const std::vector<std::string> frames = Frames(queue, pointer, PointerQueue::kCapacity + 1);
    EXPECT_EQ(frames.back(), "held");
    EXPECT_TRUE(pointer.held);
}

}  // namespace
}  // namespace engine
