#pragma once

#include "server/base/Service.h"

namespace server {

/// The notices that pop up over the lobby. Each player gets each of them once, one to a poll, and with every poll the
/// counts for the lobby's two badges.
class Alerts : public Service {
public:
    explicit Alerts(Casino& casino);

    /// The box closes by itself after `seconds`, unless that is 0.
    void announce(const std::string& title, const std::string& text, int seconds = 0);
    /// The event's picture, which leads to `link` when tapped.
    void announceEvent(const std::string& link);

private:
    Answer poll(const Request& request);

    std::vector<Json::Value> alerts_;
};

} // namespace server
