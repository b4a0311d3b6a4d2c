#include "journeys/monkey/Outage.h"

#include "bingo/BingoScene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "journeys/Screen.h"
#include "journeys/monkey/ButtonBook.h"
#include "journeys/monkey/Gremlin.h"
#include "rooms/SocialSlotsUIFrame.h"
#include "rooms/contest/ContestRound.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace {

/// In percent, for each input: a battle round or a race is where a player may have nothing to tap but the wheels.
constexpr int kInRound = 30;
constexpr int kInRoom = 2;
constexpr int kElsewhere = 1;

std::string lowered(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// Whether any picture or text at or below `node` names the lobby or home, or a close or an OK of what is in front.
bool leadsAway(Node& node)
{
    const std::string text = lowered(screen::textOf(node).value_or(""));
    const std::string picture = lowered(screen::pictureOf(node));
    constexpr std::string_view kPictures[] = {"lobby", "home", "close", "ok_btn"};
    if (text == "ok" || text == "lobby" || text == "close" || text == "leave" ||
        std::ranges::any_of(kPictures, [&](std::string_view part) { return picture.find(part) != picture.npos; }))
        return true;
    return std::ranges::any_of(node.children(), [](Node* child) { return child->isVisible() && leadsAway(*child); });
}

} // namespace

void Outage::mayStrike()
{
    if (tour_.hasEnded())
        return;
    const bool inRound = tour_.find(ofType<ContestRound>());
    const bool inRoom = tour_.find(ofType<SocialSlotsUIFrame>()) || tour_.find(ofType<BingoScene>());
    bool& struck = inRound ? struckInRound_ : struckElsewhere_;
    if (!struck && chance_.percent(inRound ? kInRound : inRoom ? kInRoom : kElsewhere)) {
        struck = true;
        sitThrough();
    }
}

void Outage::sitThrough()
{
    const Weak<Scene> scene = Director::get().runningScene();
    const bool inRoom = tour_.find(ofType<ContestRound>()) || tour_.find(ofType<SocialSlotsUIFrame>()) ||
                        tour_.find(ofType<BingoScene>());
    logLine("monkey: the server falls silent for %.0f s%s", kLength,
            tour_.find(ofType<ContestRound>()) ? ", in a round"
            : inRoom                           ? ", in a room"
                                               : "");
    gremlin_.silent = true;
    bool wayOut = !inRoom;
    for (const double began = tour_.now(); tour_.now() - began < kLength; tour_.play(0.5f)) {
        if (!wayOut && (tour_.hasEnded() || Director::get().runningScene() != scene || showsWayOut())) {
            wayOut = true;
            logLine("monkey: a way out shows after %.0f s of silence", tour_.now() - began);
        }
        if (!wayOut && tour_.now() - began > kLongestWithoutWayOut) {
            gremlin_.silent = false;
            tour_.giveUp("The server has said nothing for " + std::to_string(static_cast<int>(kLongestWithoutWayOut)) +
                         " s, and the room shows no way out");
        }
    }
    gremlin_.silent = false;
    logLine("monkey: the server speaks again");
}

/// A live button in front that leads to the lobby or closes what is in front.
bool Outage::showsWayOut() const
{
    const std::vector<Node*> controls = tour_.controlsIn(ButtonBook(tour_).front());
    return std::ranges::any_of(controls, [](Node* control) { return leadsAway(*control); });
}
