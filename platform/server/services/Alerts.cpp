#include "server/services/Alerts.h"

#include "server/services/Friends.h"
#include "server/services/Messages.h"

namespace server {
namespace {

constexpr int kPollSeconds = 30;

} // namespace

Alerts::Alerts(Casino& casino) : Service(casino, "alerts")
{
    route("alerts/list", &Alerts::poll);
    if (casino.options.announcements) {
        announce("WELCOME", "Every game is open to you, and the store charges nothing. Good luck!", 8);
        announceEvent("slots://classic/1");
    }
}

void Alerts::announce(const std::string& title, const std::string& text, int seconds)
{
    alerts_.push_back(object({{"type", "message"}, {"title", title}, {"text", text}}));
    if (seconds > 0)
        alerts_.back()["duration"] = seconds;
}

void Alerts::announceEvent(const std::string& link)
{
    alerts_.push_back(object({{"type", "image"}, {"image", casino.url + "pictures/event.png"}, {"url", link}}));
}

Answer Alerts::poll(const Request& request)
{
    const Player& player = tokenHolder(request);
    Json::Value due(Json::arrayValue);
    if (const int seen = loadNote(player, "alerts seen").asInt(); seen < std::ssize(alerts_)) {
        due.append(alerts_[seen]);
        storeNote(player, "alerts seen", seen + 1);
    }
    return object({{"poll", kPollSeconds},
                   {"data", due},
                   {"msg_count", casino.service<Messages>().unreadCount(player)},
                   {"friend_request_count", casino.service<Friends>().requestCount(player)}});
}

} // namespace server
