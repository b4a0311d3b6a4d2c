/*
 * Counts references, deletes objects at zero and keeps a census of the living ones, together with
 * a pool of releases put off until it is drained. One mutex guards both the list and the pool.
 */
#include "engine/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <mutex>
#include <typeinfo>

namespace engine {

/// Every living object, as a list threaded through the objects themselves, and the autorelease pool.
struct ObjectCensus {
    /// Never destroyed, because objects may outlive every other static.
    static ObjectCensus& get()
    {
        static auto* census = new ObjectCensus;
        return *census;
    }

    void enrol(Object& object)
    {
        const std::lock_guard lock(mutex);
        // After A and then B, `newest` is B, B's older neighbour is A and A's newer one is B. The
        // links let `strikeOff` work without a search.
        object.older_ = std::exchange(newest, &object);
        if (object.older_)
            object.older_->newer_ = &object;
        ++count;
    }

    void strikeOff(Object& object)
    {
        const std::lock_guard lock(mutex);
        (object.newer_ ? object.newer_->older_ : newest) = object.older_;
        if (object.older_)
            object.older_->newer_ = object.newer_;
        --count;
    }

    std::vector<std::string> typeNames()
    {
        const std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (const Object* object = newest; object; object = object->older_) {
            const char* mangled = typeid(*object).name();
            // The demangled name is allocated with malloc, or null on failure, when the raw name
            // serves.
            char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr);
            names.emplace_back(readable ? readable : mangled);
            std::free(readable);
        }
        return names;
    }

    std::vector<const Object*> takePool()
    {
        const std::lock_guard lock(mutex);
        // Emptied in one step so that releases run without the lock, which destructors take
        // themselves.
        return std::exchange(pool, {});
    }

    std::mutex mutex;
    Object* newest = nullptr;
    std::atomic<std::size_t> count = 0;
    std::vector<const Object*> pool;
};

Object::Object()
{
    ObjectCensus::get().enrol(*this);
}

Object::~Object()
{
    // The derived destructors have already run, so the hook sees a bare Object.
    if (destructionHook_)
        destructionHook_(*this);
    ObjectCensus::get().strikeOff(*this);
}

std::weak_ptr<const void> Object::lifetime() const
{
    // The token is made on first request, and not for an object that is unowned or dying.
    if (!lifetime_ && references_ > 0)
        lifetime_ = std::make_shared<char>();
    return lifetime_;
}

void detail::retain(const Object* object)
{
    if (object)
        object->references_.fetch_add(1, std::memory_order_relaxed);
}

void detail::release(const Object* object)
{
    // `fetch_sub` answers the count before the subtraction, so 1 means that this was the last
    // reference.
    if (!object || object->references_.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // Far from zero, so that a Ref taken and dropped by a destructor cannot delete the object a second time.
    constexpr int kDying = -1'000'000;
    object->references_ = kDying;
    // Weak pointers expire before any destructor runs.
    object->lifetime_.reset();
    delete object;
}

void detail::autorelease(const Object* object)
{
    auto& census = ObjectCensus::get();
    const std::lock_guard lock(census.mutex);
    census.pool.push_back(object);
}

void keepForThisFrame(const Object* object)
{
    // On an unowned object the pair below would count 0, 1, 0 and delete it at the drain.
    if (!object || object->referenceCount() <= 0)
        return;
    detail::retain(object);
    detail::autorelease(object);
}

void drainAutoreleasePool()
{
    // Destructors may autorelease further objects.
    auto& census = ObjectCensus::get();
    for (auto pool = census.takePool(); !pool.empty(); pool = census.takePool()) {
        for (const Object* object : pool)
            detail::release(object);
    }
}

std::size_t liveObjectCount()
{
    return ObjectCensus::get().count;
}

std::vector<std::string> liveObjectTypes()
{
    return ObjectCensus::get().typeNames();
}

} // namespace engine
