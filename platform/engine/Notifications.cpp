/*
 * Delivers notifications synchronously through one shared list of weak references to registrations
 * that the observers own. Posting walks a snapshot and locks each entry just before its call,
 * which is how observers that leave midway are passed over.
 */
#include "engine/Notifications.h"

#include "engine/Object.h"

#include <algorithm>

namespace engine {

struct NotificationObserver::Registration {
    std::string name;
    Handler handler;
};

namespace {

/// Every registration, oldest first. The observers own them, so there is nothing to undo when one goes.
std::vector<std::weak_ptr<NotificationObserver::Registration>>& registry()
{
    static std::vector<std::weak_ptr<NotificationObserver::Registration>> instance;
    return instance;
}

NotificationObserver::Handler handlerFor(std::string_view name,
                                         const std::weak_ptr<NotificationObserver::Registration>& entry)
{
    const auto registration = entry.lock();
    // Returns a copy, so a handler may stop or replace its own registration while it runs.
    return registration && registration->name == name ? registration->handler : nullptr;
}

} // namespace

void postNotification(std::string_view name, Object* object)
{
    // Keeps the object through the whole broadcast, even if a handler drops the last other
    // reference.
    const Ref<Object> keepAlive(object);
    // The view may point into text that a handler destroys.
    const std::string postedName(name);
    for (const auto& entry : std::vector(registry())) {
        if (const auto handler = handlerFor(postedName, entry))
            handler(object);
    }
}

void NotificationObserver::observe(std::string_view name, Handler handler)
{
    for (const auto& registration : registrations_) {
        if (registration->name == name) {
            // Replaced in place, so the observer keeps its turn in the order.
            registration->handler = std::move(handler);
            return;
        }
    }
    registrations_.push_back(std::make_shared<Registration>(Registration{std::string(name), std::move(handler)}));
    // Dead entries are cleared out only here, when a new name is registered.
    std::erase_if(registry(), [](const auto& entry) { return entry.expired(); });
    registry().push_back(registrations_.back());
}

void NotificationObserver::observe(std::string_view name, std::function<void()> handler)
{
    observe(name, [handler = std::move(handler)](Object*) { handler(); });
}

void NotificationObserver::stop(std::string_view name)
{
    std::erase_if(registrations_, [&](const auto& registration) { return registration->name == name; });
}

} // namespace engine
