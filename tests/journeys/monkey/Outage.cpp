#include "journeys/monkey/Outage.h"

#include "bingo/BingoBuyCardScene.h"
#include "bingo/BingoLoadingScene.h"
#include "bingo/BingoScreen.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "journeys/Screen.h"
#include "journeys/monkey/ButtonBook.h"
#include "journeys/monkey/Gremlin.h"
#include "rooms/RoomLoading.h"
#include "rooms/SocialSlotsUIFrame.h"
#include "rooms/contest/ContestRound.h"
#include "rooms/wheel/RollScene.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace {

/// In percent, for each input: a battle round or a race is where a player may have nothing to tap but the wheels.
constexpr int kInRound = 30;
/// A room's loading, bingo's card shop and the jackpot wheel are over in seconds.
constexpr int kOnTheWay = 30;
constexpr int kInRoom = 2;
constexpr int kElsewhere = 1;
/// In percent: how often the player takes the way out that shows, while the server is still silent.
constexpr int kTakesWayOut = 50;
/// How long a tapped way out may take to lead anywhere, though the server says nothing.
constexpr double kLongestAnswerToTap = 5;

std::string lowered(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// Whether the picture or text of `node` itself names the lobby or home, leaving, or a close, a cancel or an OK of
/// what is in front: a question the player asked for is put away with its Cancel.
bool namesWayOut(Node& node)
{
    const std::string text = lowered(screen::textOf(node).value_or(""));
    const std::string picture = lowered(screen::pictureOf(node));
    // The race result's and the level-up box's OK are pictures named for what they close.
    constexpr std::string_view kPictures[] = {"lobby", "home", "close", "ok_btn", "result_ok", "leveup_ok"};
    constexpr std::string_view kTexts[] = {"ok", "lobby", "close", "cancel", "leave"};
    return std::ranges::find(kTexts, text) != std::end(kTexts) ||
           std::ranges::any_of(kPictures, [&](std::string_view part) { return picture.find(part) != picture.npos; });
}

/// Whether any picture or text at or below `node` names a way out.
bool leadsAway(Node& node)
{
    return namesWayOut(node) ||
           std::ranges::any_of(node.children(), [](Node* child) { return child->isVisible() && leadsAway(*child); });
}

/// Whether a picture of the panel `node` in front, lying under the bare hit area `control`, names a way out: such an
/// area shows nothing of its own, and a player reads it by what is drawn under it. The ranking panel, which lets
/// nothing behind it be tapped while it is open, slides shut by its handle.
bool coversWayOut(Node& control, Node& node)
{
    if (!node.isVisible())
        return false;
    const std::string picture = lowered(screen::pictureOf(node));
    if (!picture.empty() && control.containsWorldPoint(node.worldBounds().center()) &&
        (namesWayOut(node) || picture.find("top_rank_left_arrow") != picture.npos))
        return true;
    return std::ranges::any_of(node.children(), [&control](Node* child) { return coversWayOut(control, *child); });
}

/// The first picture or text at or below `node`, to name it in the log.
std::string nameOf(Node& node)
{
    if (const std::string text = screen::textOf(node).value_or(""); !text.empty())
        return text;
    if (const std::string picture = screen::pictureOf(node); !picture.empty())
        return picture;
    for (Node* child : node.children()) {
        if (const std::string name = nameOf(*child); !name.empty())
            return name;
    }
    return "";
}

bool isOnTheWay(Tour& tour)
{
    return tour.find(ofType<RoomLoading>()) || tour.find(ofType<BingoLoadingScene>()) ||
           tour.find(ofType<BingoBuyCardScene>()) || tour.find(ofType<RollScene>());
}

/// Whether the player is in a room, a bingo round or its card shop, on the way in, or at the wheel that a room gives
/// way to.
bool isInRoom(Tour& tour)
{
    return tour.find(ofType<ContestRound>()) || tour.find(ofType<SocialSlotsUIFrame>()) ||
           tour.find(ofType<BingoScreen>()) || isOnTheWay(tour);
}

} // namespace

bool Outage::mayStrike()
{
    if (tour_.hasEnded())
        return false;
    const bool inRound = tour_.find(ofType<ContestRound>());
    const bool onTheWay = isOnTheWay(tour_);
    const bool inRoom = isInRoom(tour_);
    bool& struck = inRound ? struckInRound_ : struckElsewhere_;
    if (!struck && chance_.percent(inRound ? kInRound : onTheWay ? kOnTheWay : inRoom ? kInRoom : kElsewhere)) {
        struck = true;
        sitThrough();
        return true;
    }
    return false;
}

void Outage::sitThrough()
{
    const Weak<Scene> scene = Director::get().runningScene();
    const bool inRoom = isInRoom(tour_);
    logLine("monkey: the server falls silent for %.0f s%s", kLength,
            tour_.find(ofType<ContestRound>()) ? ", in a round"
            : isOnTheWay(tour_)                ? ", on the way into a room or at its wheel"
            : inRoom                           ? ", in a room"
                                               : "");
    gremlin_.silent = true;
    bool wayOut = !inRoom;
    Weak<Node> tapped;
    Weak<Node> frontTapped; ///< a way out that closes a panel leads back to the front behind it
    std::string tappedName;
    double tappedAt = 0;
    for (const double began = tour_.now(); tour_.now() - began < kLength; tour_.play(0.5f)) {
        const bool left = tour_.hasEnded() || Director::get().runningScene() != scene;
        // A scene that is still coming in takes no touches.
        Node* shown = wayOut || left || Director::get().isChangingScene() ? nullptr : wayOutShown();
        if (!wayOut && (left || shown)) {
            wayOut = true;
            logLine("monkey: a way out shows after %.0f s of silence", tour_.now() - began);
            if (shown && chance_.percent(kTakesWayOut)) {
                // The tap may take the button away.
                const Weak<Node> way = shown;
                tappedName = nameOf(*shown);
                tappedAt = tour_.now();
                frontTapped = ButtonBook(tour_).frontNode();
                if (takes(*shown, tappedName))
                    tapped = way;
            }
        }
        if (!wayOut && tour_.now() - began > kLongestWithoutWayOut) {
            gremlin_.silent = false;
            tour_.giveUp("The server has said nothing for " + std::to_string(static_cast<int>(kLongestWithoutWayOut)) +
                         " s, and the room shows no way out");
        }
        const bool sameFront = frontTapped && ButtonBook(tour_).frontNode() == frontTapped.get();
        if (tapped && !left && sameFront && stillInFront(*tapped) && tour_.now() - tappedAt > kLongestAnswerToTap) {
            gremlin_.silent = false;
            tour_.giveUp("The way out (" + tappedName + ") was tapped while the server was silent and led nowhere");
        }
        if (left || (tapped && (!sameFront || !stillInFront(*tapped))))
            tapped = nullptr;
    }
    gremlin_.silent = false;
    logLine("monkey: the server speaks again");
}

/// A live button in front that leads to the lobby or closes what is in front.
Node* Outage::wayOutShown() const
{
    const ButtonBook book(tour_);
    const std::vector<Node*> controls = tour_.controlsIn(book.front());
    // Only a panel or dialog in front is read by its own pictures; the scene's are read by its buttons alone.
    Node* front = book.frontNode();
    Node* panel = front != Director::get().runningScene() ? front : nullptr;
    const auto found = std::ranges::find_if(controls, [panel](Node* control) {
        const bool bare =
            screen::pictureOf(*control).empty() && !screen::textOf(*control) && control->children().empty();
        return leadsAway(*control) || (bare && panel && coversWayOut(*control, *panel));
    });
    return found == controls.end() ? nullptr : *found;
}

/// Taps the way out, and says whether the tap reached it. Where something else takes the touch first, such as a
/// panel that lets nothing behind it be tapped while it is open, the button book is the judge of the place.
bool Outage::takes(Node& control, const std::string& name)
{
    // On its part within the window, as a player would: some buttons stand partly beyond its edge.
    tour_.press(control.worldBounds().intersection({{}, windowSize()}).center());
    const auto* button = dynamic_cast<MenuItem*>(&control);
    const bool reached = !button || button->isSelected();
    tour_.lift();
    logLine("monkey: takes it: %s%s", name.c_str(), reached ? "" : ", which something in front keeps from the touch");
    return reached;
}

bool Outage::stillInFront(Node& control) const
{
    const std::vector<Node*> controls = tour_.controlsIn(ButtonBook(tour_).front());
    return std::ranges::find(controls, &control) != controls.end();
}
