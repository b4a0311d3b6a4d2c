#pragma once

#include "engine/Object.h"

#include <concepts>
#include <functional>

namespace engine {

/// What a control calls when something happens to it: a lambda, or `{this, &Shop::onBuy}`, which does nothing once its
/// owner is gone. Either may take the control or nothing. Calling an empty one does nothing.
template <class Sender>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(std::invocable<Function&, Sender*> && !std::same_as<Function, Callback>) Callback(Function function)
        : function_(std::move(function))
    {}

    template <class Function>
    requires(std::invocable<Function&> && !std::invocable<Function&, Sender*>) Callback(Function function)
    {
        if (std::function<void()> plain = std::move(function))
            function_ = [plain = std::move(plain)](Sender*) { plain(); };
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : function_(guarded(owner, method))
    {}

    explicit operator bool() const { return static_cast<bool>(function_); }

    /// Runs a copy, so that the function may replace itself.
    void operator()(Sender* sender) const
    {
        if (const auto function = function_)
            function(sender);
    }

private:
    std::function<void(Sender*)> function_;
};

} // namespace engine
