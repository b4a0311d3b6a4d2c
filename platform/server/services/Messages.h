#pragma once

#include "server/base/Service.h"

namespace server {

/// Each player's mailbox. Listing it marks everything in it as read.
class Messages : public Service {
public:
    explicit Messages(Casino& casino);

    /// Without a sender, the message is from the casino. One line of about 50 letters fits the game's list.
    void send(const Player& to, const std::string& text, const Player* from = nullptr);
    void welcome(const Player& newcomer);
    int unreadCount(const Player& player);

private:
    Answer list(const Request& request);
};

} // namespace server
