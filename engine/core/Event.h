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
// outermost raise returns, and each call works from a copy of its entry's few words, so a
// handler that adds to the list (and so moves it) never pulls the ground from under itself.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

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
        using Method = void (C::*)(Args...);
        static_assert(sizeof(Method) <= kMethodBytes, "member pointer too large");
        Entry e;
        e.target = target;
        std::memcpy(e.method, &method, sizeof(Method));
        e.hasMethod = true;
        e.call = [](void* t, const unsigned char* m, Handler*, Args... args) {
            Method fn;
            std::memcpy(&fn, m, sizeof(Method));
            (static_cast<C*>(t)->*fn)(args...);
        };
        if constexpr (std::is_base_of_v<Object, C>) e.SetOwner(target);
        Push(std::move(e));
    }

    template <class C>
    void Remove(C* target, void (C::*method)(Args...)) {
        using Method = void (C::*)(Args...);
        unsigned char key[kMethodBytes] = {};
        std::memcpy(key, &method, sizeof(Method));
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (!e.removed && e.hasMethod && e.target == target &&
                std::memcmp(e.method, key, kMethodBytes) == 0) {
                Tombstone(e);
                break;
            }
        }
        Sweep();
    }

    // Anonymous handler; only RemoveAll(owner) or Clear take it out again.
    void Add(Handler fn, const Object* owner = nullptr) {
        Entry e;
        e.fn = std::make_unique<Handler>(std::move(fn));
        e.target = const_cast<Object*>(owner);
        e.call = [](void*, const unsigned char*, Handler* h, Args... args) { (*h)(args...); };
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
        const size_t count = entries_.size();
        if (count == 0) return;
        const uint64_t began = ++clock_;
        ++raising_;
        struct Done {
            Event* self;
            ~Done() {
                if (--self->raising_ == 0) self->Sweep();
            }
        } done{this};
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (e.removed && e.removedAt < began) continue;
            if (!e.OwnerAlive()) {
                if (!e.removed) Tombstone(e);
                continue;
            }
            // Copies: the call may add handlers and move the list.
            unsigned char method[kMethodBytes];
            std::memcpy(method, e.method, kMethodBytes);
            void* target = e.target;
            Handler* fn = e.fn.get();
            const auto call = e.call;
            call(target, method, fn, args...);
        }
    }

    void operator()(Args... args) { Raise(args...); }

  private:
    static constexpr size_t kMethodBytes = 2 * sizeof(void*);

    struct Entry {
        void (*call)(void*, const unsigned char*, Handler*, Args...) = nullptr;
        void* target = nullptr;
        unsigned char method[kMethodBytes] = {};
        // Anonymous handlers live on the heap so that their address survives list moves; they
        // are only freed by Sweep, never during a raise.
        std::unique_ptr<Handler> fn;
        detail::LifeToken* owner = nullptr;
        uint64_t removedAt = 0;
        bool removed = false;
        bool hasMethod = false;

        Entry() = default;
        Entry(Entry&& o) noexcept { *this = std::move(o); }
        Entry& operator=(Entry&& o) noexcept {
            if (this != &o) {
                ReleaseOwner();
                call = o.call;
                target = o.target;
                std::memcpy(method, o.method, kMethodBytes);
                fn = std::move(o.fn);
                owner = std::exchange(o.owner, nullptr);
                removedAt = o.removedAt;
                removed = o.removed;
                hasMethod = o.hasMethod;
            }
            return *this;
        }
        ~Entry() { ReleaseOwner(); }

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

    std::vector<Entry> entries_;
    uint64_t clock_ = 0;
    int raising_ = 0;
};

}  // namespace engine
