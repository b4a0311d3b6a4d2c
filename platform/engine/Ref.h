#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

class Object;

namespace detail {
void retain(const Object* object);
void release(const Object* object);
} // namespace detail

/// Keeps an engine object alive for as long as it points at it. It converts to and from a raw pointer, which only
/// borrows. `T` may be just forward-declared where a Ref is a member: it must be complete only where one is assigned.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer), object_(pointer) { detail::retain(object_); }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) { detail::retain(object_); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() { detail::release(object_); }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }
    void reset() { *this = nullptr; }

private:
    void swap(Ref& other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr; // the same object, so that letting go of it needs no complete T
};

} // namespace engine
