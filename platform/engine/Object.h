#pragma once

#include "engine/Ref.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

/// The base of everything that is reference-counted. A new object belongs to the autorelease pool, which lets go of it
/// at the end of the frame; whatever is to live longer is held by a Ref or by its parent node.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second half of construction, where virtual calls work. False makes `make` answer null.
    virtual bool init() { return true; }

    int referenceCount() const { return references_.load(); }

    /// Expires when the object's destruction begins.
    std::weak_ptr<const void> lifetime() const;
    /// Has `hook` called when the object is destroyed. There is room for one, which the script engine uses.
    void setDestructionHook(void (*hook)(const Object&)) { destructionHook_ = hook; }

private:
    friend void detail::retain(const Object*);
    friend void detail::release(const Object*);
    friend struct ObjectCensus;

    mutable std::atomic<int> references_{1};
    mutable std::shared_ptr<const void> lifetime_;
    void (*destructionHook_)(const Object&) = nullptr;
    Object* older_ = nullptr;
    Object* newer_ = nullptr;
};

namespace detail {
/// Hands one reference over to the autorelease pool.
void autorelease(const Object* object);
} // namespace detail

/// Keeps an object alive until the end of the frame, whoever lets go of it meanwhile.
void keepForThisFrame(const Object* object);

/// Lets go of everything autoreleased so far. The director does this at the end of every frame.
void drainAutoreleasePool();

/// How many objects exist, and the name of each one's class: what a leak check looks at after `shutdown`.
std::size_t liveObjectCount();
std::vector<std::string> liveObjectTypes();

/// A new autoreleased T, or null when its `init` fails. The arguments go to a public `init` that takes them, and
/// otherwise to the constructor, after which the plain `init()` runs.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* object = nullptr;
    bool ready = false;
    if constexpr (requires { (new T())->init(std::forward<Args>(args)...); }) {
        object = new T();
        ready = object->init(std::forward<Args>(args)...);
    } else {
        object = new T(std::forward<Args>(args)...);
        ready = static_cast<Object*>(object)->init();
    }
    if (!ready) {
        detail::release(object);
        return nullptr;
    }
    detail::autorelease(object);
    return object;
}

/// Points at an object without keeping it alive, and reads as null once it is gone. For the GL thread only.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object)
    {
        if (object)
            lifetime_ = object->lifetime();
    }

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

namespace detail {
/// Calls a method of `owner` or a free-standing function, with the arguments if it takes them and without if not.
template <class T, class Function, class... Args>
void invokeOn(T* owner, Function& function, Args&&... args)
{
    if constexpr (!std::is_member_function_pointer_v<std::remove_cv_t<Function>>) {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            function(std::forward<Args>(args)...);
        else
            function();
    } else if constexpr (std::is_invocable_v<Function&, T*, Args...>) {
        (owner->*function)(std::forward<Args>(args)...);
    } else {
        (owner->*function)();
    }
}
} // namespace detail

/// A callback that does nothing once `owner` is gone: `guarded(this, &Shop::onAnswer)` or `guarded(this, [this]
/// {...})`. It fits any std::function that returns void; a method or lambda that has no use for the arguments may take
/// none.
template <class T, class Function>
auto guarded(T* owner, Function function)
{
    return [weak = Weak<T>(owner), function = std::move(function)](auto&&... args) {
        if (const Ref<T> alive = weak.get())
            detail::invokeOn(alive.get(), function, std::forward<decltype(args)>(args)...);
    };
}

/// Like `guarded`, but the callback keeps `owner` alive instead.
template <class T, class Function>
auto retaining(T* owner, Function function)
{
    return [kept = Ref<T>(owner), function = std::move(function)](auto&&... args) {
        detail::invokeOn(kept.get(), function, std::forward<decltype(args)>(args)...);
    };
}

} // namespace engine
