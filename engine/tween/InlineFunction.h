/*
 * Erases the type of a callable by pairing its bytes with two function pointers: invoke_ calls it,
 * manage_ destroys, copies or moves it. Emplace still knows the concrete type; it builds the
 * callable in storage_ and then sets both pointers, which copies and moves take over together with
 * the callable. Both pointers null is the empty state, so new code must set or clear them as a
 * pair.
 */
#pragma once
// A callable kept inside the object itself, never on the heap: the storage behind every
// tween callback, getter and setter, so that creating and reusing tweens allocates nothing.
// A callable larger than the capacity fails to compile (capture a pointer to the data
// instead). std::function was rejected because its small-buffer size is unspecified.
#include <cstddef>
#include <exception>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine::tween {

template <class Signature, size_t Capacity = 48>
class InlineFunction;

template <class R, class... Args, size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
  public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    // Without the is_same test a non-const InlineFunction lvalue would match F&& better than the
    // copy constructor, and Emplace would try to store it as a callable.
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InlineFunction> &&
                                       std::is_invocable_r_v<R, D&, Args...>>>
    InlineFunction(F&& f) {
        Emplace(std::forward<F>(f));
    }

    InlineFunction(const InlineFunction& other) { CopyFrom(other); }
    InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
    InlineFunction& operator=(const InlineFunction& other) {
        if (this != &other) {
            // The old callable must go first, as both use storage_; if the copy then throws, the
            // object stays empty.
            Reset();
            CopyFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return invoke_ != nullptr; }

    // Must not be called while empty, since invoke_ is null then; test with operator bool first.
    // The callable runs as non-const, so a mutable lambda may change its state even through a
    // const InlineFunction.
    R operator()(Args... args) const {
        return invoke_(const_cast<unsigned char*>(storage_), std::forward<Args>(args)...);
    }

    void Reset() {
        if (manage_) manage_(Op::Destroy, storage_, nullptr);
        invoke_ = nullptr;
        manage_ = nullptr;
    }

  private:
    enum class Op { Destroy, Copy, Move };

    template <class F>
    void Emplace(F&& f) {
        using D = std::decay_t<F>;
        static_assert(sizeof(D) <= Capacity, "callable too large for InlineFunction: capture less");
        static_assert(alignof(D) <= alignof(std::max_align_t), "over-aligned callable");
        // A null pointer or an empty std::function of exactly this signature leaves the object
        // empty, so operator bool gives false instead of hiding a target that cannot be called.
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
            if (f == nullptr) return;
        } else if constexpr (std::is_same_v<D, std::function<R(Args...)>>) {
            if (!f) return;
        }
        ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
        invoke_ = [](void* s, Args&&... args) -> R {
            return std::invoke(*static_cast<D*>(s), std::forward<Args>(args)...);
        };
        manage_ = [](Op op, void* self, void* other) {
            switch (op) {
                case Op::Destroy:
                    static_cast<D*>(self)->~D();
                    break;
                case Op::Copy:
                    // Once the type is erased, nobody knows at compile time whether a copy will be
                    // asked for, so a move-only callable is accepted and fails at run time.
                    if constexpr (std::is_copy_constructible_v<D>)
                        ::new (self) D(*static_cast<const D*>(other));
                    else
                        std::terminate();  // copying a move-only callable
                    break;
                case Op::Move:
                    ::new (self) D(std::move(*static_cast<D*>(other)));
                    break;
            }
        };
    }
    void CopyFrom(const InlineFunction& other) {
        if (!other.manage_) return;
        other.manage_(Op::Copy, storage_, const_cast<unsigned char*>(other.storage_));
        invoke_ = other.invoke_;
        manage_ = other.manage_;
    }
    void MoveFrom(InlineFunction& other) {
        if (!other.manage_) return;
        other.manage_(Op::Move, storage_, other.storage_);
        invoke_ = other.invoke_;
        manage_ = other.manage_;
        // The moved-from callable still needs its destructor; Reset runs it and leaves the source
        // empty.
        other.Reset();
    }

    alignas(std::max_align_t) unsigned char storage_[Capacity];
    R (*invoke_)(void*, Args&&...) = nullptr;
    void (*manage_)(Op, void*, void*) = nullptr;
};

// The callback type of tweens and sequences.
using Callback = InlineFunction<void()>;

}  // namespace engine::tween
