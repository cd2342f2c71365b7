#pragma once
// Liveness for everything that lives in a scene. Each Object owns a small shared token that
// outlives it while references to it exist; a Ref reads through the token, so a reference to a
// destroyed object reads as none and never dangles. Single-threaded by design: the counts are
// plain integers.
#include <cstdint>
#include <type_traits>

namespace engine {

namespace detail {
[[noreturn]] void RefReadsNone();  // Log::Fatal with the reason; in Log.cpp

struct LifeToken {
    uint32_t refs = 1;  // the object itself holds one
    bool alive = true;
    void Acquire() { ++refs; }
    void Release() {
        if (--refs == 0) delete this;
    }
};
}  // namespace detail

class Object {
  public:
    Object() : life_(new detail::LifeToken) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        life_->alive = false;
        life_->Release();
    }

    // False from the moment the scene carried out the object's destruction.
    bool IsAlive() const { return life_->alive; }
    detail::LifeToken* life() const { return life_; }

  protected:
    // Called by the scene just before the memory goes, so that every Ref already reads none
    // while the object's own teardown runs.
    void MarkDead() { life_->alive = false; }
    friend class Scene;

  private:
    detail::LifeToken* life_;
};

// A reference that reads as none once its target is destroyed. Copying costs a counter
// increment, no allocation.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }
    Ref(const Ref& other) { Reset(other.get()); }
    Ref(Ref&& other) noexcept : ptr_(other.ptr_), life_(other.life_) {
        other.ptr_ = nullptr;
        other.life_ = nullptr;
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) Reset(other.get());
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Drop();
            ptr_ = other.ptr_;
            life_ = other.life_;
            other.ptr_ = nullptr;
            other.life_ = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    ~Ref() { Drop(); }

    // The target, or nullptr once it has been destroyed (or was never set).
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    // Reaching through a reference that reads none is a fault of the caller, who checks first
    // where the target may be gone; it stops the program with a message, never reads garbage.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    T* Checked() const {
        T* target = get();
        if (!target) detail::RefReadsNone();
        return target;
    }
    void Reset(T* target) {
        Drop();
        if (target) {
            ptr_ = target;
            life_ = static_cast<const Object*>(target)->life();
            life_->Acquire();
        }
    }
    void Drop() {
        if (life_) life_->Release();
        ptr_ = nullptr;
        life_ = nullptr;
    }

    T* ptr_ = nullptr;
    detail::LifeToken* life_ = nullptr;
};

template <class T>
T* Get(const Ref<T>& ref) {
    return ref.get();
}

}  // namespace engine
