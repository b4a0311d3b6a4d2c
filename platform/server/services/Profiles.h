#pragma once

#include "server/base/Service.h"

namespace server {

/// What a personal page shows of a player, and the change of one's own name.
class Profiles : public Service {
public:
    explicit Profiles(Casino& casino);

private:
    Answer profile(const Request& request);
    Answer records(const Request& request);
    Answer rename(const Request& request);
};

} // namespace server
