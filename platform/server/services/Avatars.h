#pragma once

#include "server/base/Service.h"

namespace server {

/// The players' pictures. Games cache a picture by its id for good, so every upload gets a new one.
class Avatars : public Service {
public:
    explicit Avatars(Casino& casino);

private:
    Answer upload(const Request& request);
    Answer view(const Request& request);
};

} // namespace server
