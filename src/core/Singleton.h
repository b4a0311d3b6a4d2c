#pragma once

#include "engine/Lifetime.h"
#include "engine/Object.h"

#include <memory>

/// Gives a service class `T` its one instance, which is made by the first `getInstance` and goes when the engine shuts
/// down. `T` need not be an engine object, but it must have a public default constructor. GL thread only.
template <class T>
class Singleton {
public:
    static T* getInstance()
    {
        auto& instance = engine::service<Slot>().instance;
        if (!instance) {
            if constexpr (std::derived_from<T, engine::Object>)
                instance = engine::make<T>();
            else
                instance = std::make_unique<T>();
        }
        return instance.get();
    }

    /// For state that belongs to one visit, such as a room's: the next `getInstance` starts afresh.
    static void destroyInstance() { engine::service<Slot>().instance.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    struct Slot {
        std::conditional_t<std::derived_from<T, engine::Object>, engine::Ref<T>, std::unique_ptr<T>> instance;
    };
};
