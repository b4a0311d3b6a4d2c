#pragma once

#include "server/base/Service.h"

namespace server {

/// The files that anybody may fetch: the games' packs, and the server's own pictures beside them.
class Downloads : public Service {
public:
    explicit Downloads(Casino& casino);

    /// `file` must be a checked word.
    Answer picture(const std::string& file) const;
};

} // namespace server
