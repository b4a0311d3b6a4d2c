#pragma once

#include "server/Options.h"
#include "server/base/Database.h"
#include "server/base/Keys.h"
#include "server/base/Players.h"
#include "server/base/Resends.h"
#include "server/base/Routes.h"
#include "server/base/Stakes.h"
#include "server/base/Stamps.h"

#include <memory>
#include <typeindex>

namespace server {

class Service;

/// Everything that the services share, and the services themselves. `Server` owns it and lets one request at a time
/// in, inside one database transaction, so nothing here or in a service needs a lock or a thread.
class Casino {
public:
    explicit Casino(Options options);
    ~Casino();

    Time now() const { return options.clock(); }

    /// Creates a service, which adds its routes.
    template <class S>
    void open()
    {
        services_.emplace(typeid(S), std::make_unique<S>(*this));
    }

    template <class S>
    S& service()
    {
        return static_cast<S&>(service(typeid(S)));
    }
    Service& service(std::type_index type) { return *services_.at(type); }

    const Options options; ///< with the clock, the seed and the keys' folder filled in
    const Keys keys;
    Database database;
    Players players;
    Routes routes;
    std::string url;                   ///< the server's root, ending in "/"
    std::map<PlayerId, Time> lastSeen; ///< when each person last proved who they are
    Stamps stamps;
    Resends resends;
    Stakes stakes;

private:
    std::map<std::type_index, std::unique_ptr<Service>> services_;
};

/// Opens every service; the list is in services/Services.cpp.
void openServices(Casino& casino);

} // namespace server
