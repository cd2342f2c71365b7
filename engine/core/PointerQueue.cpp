#include "engine/core/PointerQueue.h"

namespace engine {

void PointerQueue::Change(Vector2 position, bool held) {
    latest_ = position;
    if (held == held_) return;
    held_ = held;
    if (count_ == kCapacity) {
        --count_;  // the last change and this one cancel out: the state before it is `held`
        return;
    }
    queue_[(head_ + count_) % kCapacity] = {position, held};
    ++count_;
}

void PointerQueue::Advance(PointerState& pointer) {
    if (count_ == 0) {
        pointer.down = pointer.up = false;
        pointer.held = held_;
        pointer.position = latest_;
        return;
    }
    const Transition next = queue_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    pointer.down = next.held && !pointer.held;
    pointer.up = !next.held && pointer.held;
    pointer.held = next.held;
    pointer.position = next.position;
}

}  // namespace engine
