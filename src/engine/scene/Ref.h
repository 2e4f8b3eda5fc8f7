#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

/// What objects and components share: they can be destroyed while handles to them remain.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    bool alive() const { return alive_; }

protected:
    Entity();

private:
    template <class T>
    friend class Ref;
    friend class Lifecycle;
    friend class Cloner;

    void retain() { ++handles_; }
    void release() {
        if (--handles_ == 0) freeAtEndOfFrame();
    }
    void freeAtEndOfFrame();

    int handles_ = 0;
    bool alive_ = true;
    bool awaitingFree_ = false;
    Entity* twin_ = nullptr;  // Its copy, while a subtree is being copied.
};

[[noreturn]] void failAbsent(const char* accessor);

/// A checked handle to an object or component. T may be incomplete wherever the handle is only stored or tested.
///
/// It tests false, and equals nullptr, when empty or when its target is destroyed. `->` on an empty handle throws.
/// On a destroyed target `->` still reaches the plain fields, while everything the engine offers throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : entity_(target) {
        retain();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : entity_(other.entity()) {
        retain();
    }
    Ref(const Ref& other) : entity_(other.entity_) { retain(); }
    Ref(Ref&& other) noexcept : entity_(std::exchange(other.entity_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(entity_, other.entity_);
        return *this;
    }
    ~Ref() {
        if (entity_) entity_->release();
    }

    explicit operator bool() const { return entity_ && entity_->alive_; }
    /// True also when the target has been destroyed since.
    bool wasSet() const { return entity_ != nullptr; }

    T* operator->() const {
        if (!entity_) failAbsent(__PRETTY_FUNCTION__);
        return static_cast<T*>(entity_);
    }
    T& operator*() const { return *operator->(); }
    Entity* entity() const { return entity_; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return entity_ == other.entity();
    }
    bool operator==(const Entity* other) const { return entity_ == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    void retain() {
        if (entity_) entity_->retain();
    }

    Entity* entity_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
