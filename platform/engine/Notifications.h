#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

/// Broadcasts `name` to its observers at once, in the order in which they registered. Observers may come and go
/// meanwhile: one that has gone is not told, and a new one hears the next broadcast. For the GL thread only.
void postNotification(std::string_view name, Object* object = nullptr);

/// The notifications that one object listens to. It is a member of that object, so the registrations end with it:
///
///     observer_.observe("PAYMENT", this, &Lobby::onPayment);
///     observer_.observe("credits_change", [this] { showCoins(); });
class NotificationObserver {
public:
    using Handler = std::function<void(Object*)>;

    NotificationObserver() = default;
    NotificationObserver(const NotificationObserver&) = delete;
    NotificationObserver& operator=(const NotificationObserver&) = delete;

    /// Observing a name again replaces its handler, so a repeated registration counts once.
    void observe(std::string_view name, Handler handler);
    void observe(std::string_view name, std::function<void()> handler);

    template <class Owner, class Base>
    void observe(std::string_view name, Owner* owner, void (Base::*method)(Object*))
    {
        observe(name, Handler(std::bind_front(method, owner)));
    }

    template <class Owner, class Base>
    void observe(std::string_view name, Owner* owner, void (Base::*method)())
    {
        observe(name, [=] { (owner->*method)(); });
    }

    void stop(std::string_view name);
    void stopAll() { registrations_.clear(); }

    struct Registration;

private:
    std::vector<std::shared_ptr<Registration>> registrations_;
};

} // namespace engine
