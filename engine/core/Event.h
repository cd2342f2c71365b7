#pragma once
// Multicast event with the rules the whole game relies on:
//  - handlers run in the order they were added; the same handler may be added more than once
//    and then runs once per occurrence;
//  - Remove takes out the most recently added occurrence only;
//  - a raise works on the list as it stood when it began: handlers added during the raise wait
//    for the next raise, handlers removed during it still run in it (nested raises see the
//    list as it stood when *they* began);
//  - a handler whose owner Object has been destroyed is never called and is dropped.
// Raising allocates nothing: removals during a raise leave tombstones that are swept once the
// outermost raise returns.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <deque>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (Entry& e : entries_) e.ReleaseOwner();
    }

    // Member handler; when C is an engine::Object it is also the owner whose destruction
    // silences the handler.
    template <class C>
    void Add(C* target, void (C::*method)(Args...)) {
        Entry e;
        e.fn = [target, method](Args... args) { (target->*method)(args...); };
        e.SetKey(target, method);
        if constexpr (std::is_base_of_v<Object, C>) e.SetOwner(target);
        Push(std::move(e));
    }

    template <class C>
    void Remove(C* target, void (C::*method)(Args...)) {
        Entry probe;
        probe.SetKey(target, method);
        RemoveMatching([&](const Entry& e) { return e.SameKey(probe); });
    }

    // Anonymous handler; only RemoveAll(owner) or Clear take it out again.
    void Add(Handler fn, const Object* owner = nullptr) {
        Entry e;
        e.fn = std::move(fn);
        e.target = owner;
        if (owner) e.SetOwner(owner);
        Push(std::move(e));
    }

    // Removes every handler bound to `target` (member handlers and owned anonymous ones).
    void RemoveAll(const void* target) {
        for (Entry& e : entries_)
            if (!e.removed && e.target == target) Tombstone(e);
        Sweep();
    }

    void Clear() {
        for (Entry& e : entries_)
            if (!e.removed) Tombstone(e);
        Sweep();
    }

    bool HasListeners() const {
        for (const Entry& e : entries_)
            if (!e.removed && e.OwnerAlive()) return true;
        return false;
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (const Entry& e : entries_)
            if (!e.removed && e.OwnerAlive()) ++n;
        return n;
    }

    void Raise(Args... args) {
        if (entries_.empty()) return;
        const uint64_t began = ++clock_;
        const size_t count = entries_.size();
        ++raising_;
        struct Done {
            Event* self;
            ~Done() {
                if (--self->raising_ == 0) self->Sweep();
            }
        } done{this};
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].removed && entries_[i].removedAt < began) continue;
            if (!entries_[i].OwnerAlive()) {
                if (!entries_[i].removed) Tombstone(entries_[i]);
                continue;
            }
            entries_[i].fn(args...);
        }
    }

    void operator()(Args... args) { Raise(args...); }

private:
    struct Entry {
        Handler fn;
        const void* target = nullptr;
        unsigned char method[sizeof(void (Entry::*)())] = {};
        bool hasMethod = false;
        detail::LifeToken* owner = nullptr;
        bool removed = false;
        uint64_t removedAt = 0;

        Entry() = default;
        Entry(Entry&& o) noexcept
            : fn(std::move(o.fn)), target(o.target), hasMethod(o.hasMethod), owner(o.owner),
              removed(o.removed), removedAt(o.removedAt) {
            std::memcpy(method, o.method, sizeof(method));
            o.owner = nullptr;
        }
        Entry& operator=(Entry&& o) noexcept {
            if (this != &o) {
                ReleaseOwner();
                fn = std::move(o.fn);
                target = o.target;
                std::memcpy(method, o.method, sizeof(method));
                hasMethod = o.hasMethod;
                owner = o.owner;
                removed = o.removed;
                removedAt = o.removedAt;
                o.owner = nullptr;
            }
            return *this;
        }
        ~Entry() { ReleaseOwner(); }

        template <class C, class M>
        void SetKey(C* t, M m) {
            static_assert(sizeof(M) <= sizeof(method), "member pointer too large");
            target = t;
            std::memcpy(method, &m, sizeof(M));
            hasMethod = true;
        }
        bool SameKey(const Entry& o) const {
            return hasMethod && o.hasMethod && target == o.target &&
                   std::memcmp(method, o.method, sizeof(method)) == 0;
        }
        void SetOwner(const Object* o) {
            owner = o->life();
            owner->Acquire();
        }
        void ReleaseOwner() {
            if (owner) owner->Release();
            owner = nullptr;
        }
        bool OwnerAlive() const { return !owner || owner->alive; }
    };

    void Push(Entry&& e) {
        if (raising_ == 0) Sweep();
        entries_.push_back(std::move(e));
    }

    template <class Pred>
    void RemoveMatching(Pred pred) {
        for (size_t i = entries_.size(); i-- > 0;) {
            if (!entries_[i].removed && pred(entries_[i])) {
                Tombstone(entries_[i]);
                break;
            }
        }
        Sweep();
    }

    void Tombstone(Entry& e) {
        e.removed = true;
        e.removedAt = ++clock_;
    }

    void Sweep() {
        if (raising_ > 0) return;
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return e.removed || !e.OwnerAlive(); }),
                       entries_.end());
    }

    // A deque, so that a handler adding to the list never moves the handler being run; entries
    // are only erased by Sweep, outside any raise.
    std::deque<Entry> entries_;
    uint64_t clock_ = 0;
    int raising_ = 0;
};

}  // namespace engine
