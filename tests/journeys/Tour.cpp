/*
 * Finds the way into any listed game, plays it without knowing its rules, and comes back to the
 * lobby. Each round looks at what shows, does at most one thing and then lets the game play on for
 * half a second, so no path is planned ahead and a dialog may turn up at any time. Entering and
 * returning both give up after a limit. Dialogs are answered by tapping their controls in turn,
 * ahead of any move in the game.
 */
#include "journeys/Tour.h"

#include "bingo/BingoCardView.h"
#include "bingo/BingoNumberPowerupView.h"
#include "bingo/PowerupMeter.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/MenuItem.h"
#include "engine/Slider.h"
#include "engine/TableView.h"
#include "engine/TextField.h"
#include "journeys/Screen.h"
#include "lobby/GameLoading.h"
#include "lobby/LoadingScreen.h"
#include "lobby/MainScene.h"
#include "ui/CCLayerDialog.h"

using namespace engine;

namespace {

constexpr float kStepTime = 0.5f;
constexpr float kLongestWay = 600; // a series of free spins has to be sat out

template <class... Kinds>
bool isOneOf(Node& node)
{
    return (dynamic_cast<Kinds*>(&node) || ...);
}

template <class... Kinds>
bool sceneHolds()
{
    const Scene* scene = Director::get().runningScene();
    // Looks only at the scene's direct children; a layer nested deeper is not noticed.
    return scene && std::ranges::any_of(scene->children(), [](Node* layer) { return isOneOf<Kinds...>(*layer); });
}

bool isControl(Node& node)
{
    // A menu item counts only while it is enabled; the other kinds count regardless.
    if (const auto* item = dynamic_cast<MenuItem*>(&node))
        return item->isEnabled();
    return isOneOf<Button, Slider, EditBox, TextField, TableCell>(node);
}

std::string entranceOf(const ListedGame& game)
{
    return std::string(game.hall == Hall::Lobby ? "item_" : "card_") + game.name + ".png";
}

/// The first word of the names of a room hall's pictures.
std::string artOf(Hall hall)
{
    return hall == Hall::SlotRooms ? "rooms" : "bingo";
}

bool isIn(Hall hall)
{
    // The lobby is known by its layer's class, the room halls by their background picture.
    return hall == Hall::Lobby ? sceneHolds<MainScene>()
                               : screen::find("choosers/" + artOf(hall) + "_bg.png").has_value();
}

} // namespace

Tour::Whereabouts Tour::whereabouts() const
{
    // Asked first, because during a change the running scene may not yet be the one that will
    // stay.
    if (Director::get().isChangingScene() || sceneHolds<GameLoading, LoadingScreen>())
        return Whereabouts::OnTheWay;
    // A game is whatever is left over, so a new kind of hall would be taken for a game until it is
    // added here.
    return isIn(Hall::Lobby) || isIn(Hall::SlotRooms) || isIn(Hall::BingoRooms) ? Whereabouts::Hall : Whereabouts::Game;
}

void Tour::install(const ListedGame& game)
{
    // Compares addresses, so `game` must be the entry of the list itself and not a copy.
    if (&game != &machineWithId(kAladdin))
        installPack(game.name);
}

void Tour::stepToward(const ListedGame& game)
{
    if (tapIfShown("select_room_ok_btn.png"))
        return;
    // There is no direct way between room halls. From the slot rooms to a bingo room, the first
    // step taps the lobby button, the next one "bingo_btn.png", and a later one the card.
    if (!isIn(game.hall))
        tapIfShown(isIn(Hall::Lobby) ? artOf(game.hall) + "_btn.png" : "choosers/lobby_btn.png");
    else if (!tapIfShown(entranceOf(game)) && game.hall == Hall::Lobby)
        turnToward(game);
}

void Tour::turnToward(const ListedGame& machine)
{
    const bool liesAhead =
        std::any_of(kListedGames, &machine, [&](const ListedGame& earlier) { return shows(entranceOf(earlier)); });
    const Vec2 swipe{windowSize().width * (liesAhead ? -0.42f : 0.42f), 0};
    dragFrom(windowCenter() - swipe / 2, swipe);
}

void Tour::enter(const ListedGame& game, Here here)
{
    install(game);
    // Ends at once if a game is already open, whichever it is, so the tour has to start from a
    // hall.
    for (const double began = now(); whereabouts() != Whereabouts::Game; play(kStepTime)) {
        if (now() - began > kPatience)
            giveUp(std::string("Found no way into ") + game.name, here);
        // While a scene is loading or changing, nothing is tapped and the loop just waits.
        if (whereabouts() == Whereabouts::Hall)
            stepToward(game);
    }
}

void Tour::playOn()
{
    if (!answerQuestion())
        makeMove();
}

bool Tour::makeMove()
{
    // The chain stops at the first thing that could be tapped, so one call makes at most one move,
    // and spinning comes before everything else.
    return tapIfShown("spin_btn.png") || tapIfShown(pictureWith({"_cards_4.png"})) ||
           tapIfShown(pictureWith({"_buy_prop_btn_"})) || daubCalledNumber() || tapMeter();
}

bool Tour::tapMeter()
{
    const auto* tower = find<BingoNumberPowerupView>();
    if (!tower || !shows(ofType<BingoCardView>()))
        return false;
    tapAt(tower->meter().worldPosition());
    return true;
}

bool Tour::daubCalledNumber()
{
    if (!shows(ofType<BingoCardView>()))
        return false;
    std::set<std::string> called;
    // An empty part matches all labels, so every text inside the number view is taken as called.
    for (Node* ball : findAll(textWith("").in(ofType<BingoNumberPowerupView>())))
        called.insert(*screen::textOf(*ball));
    const Target open("a called number", [&](Node& node) {
        const auto text = screen::textOf(node);
        // White labels are passed over. The test refers to the local set, so this target must not
        // outlive the method.
        return text && node.color() != colors::kWhite && called.contains(*text);
    });
    return tapIfShown(open.in(ofType<BingoCardView>()));
}

bool Tour::answerQuestion()
{
    const std::vector<Node*> choices = shows(ofType<CCLayerDialog>()) ? controlsIn(foreground()) : std::vector<Node*>();
    // The counter runs on from one dialog to the next, so a dialog that comes back gets a
    // different answer. With three controls and a count of 4, the second is tapped.
    return !choices.empty() && tapIfShown(choices[answers_++ % choices.size()]);
}

void Tour::returnToLobby(Here here)
{
    for (const double began = now(); !isIn(Hall::Lobby); play(kStepTime)) {
        if (now() - began > kLongestWay)
            giveUp("Found no way back to the lobby", here);
        // The steps are tried in this order, and back is pressed only when there was neither a
        // question to answer nor a button to tap.
        if (whereabouts() != Whereabouts::OnTheWay && !answerQuestion() &&
            !tapIfShown(pictureWith({"lobby", "homeback"})))
            pressBack();
    }
    waitForLobby(here);
}

Target Tour::foreground() const
{
    // A system box covers the game's own dialogs, so it is preferred while the overlay has a
    // child.
    if (Node& overlay = Director::get().overlay(); overlay.childCount() > 0)
        return &overlay;
    const std::vector<CCLayerDialog*> dialogs = findAll<CCLayerDialog>();
    if (dialogs.empty())
        return Director::get().runningScene();
    // Of several dialogs, the one with the lowest touchPriority is taken, the first of them on a
    // tie.
    return *std::ranges::min_element(dialogs, {}, &Node::touchPriority);
}

std::vector<Node*> Tour::controlsIn(const Target& container) const
{
    return findAll(Target("a control", isControl).in(container));
}

bool Tour::tapIfShown(const Target& target)
{
    const auto sighting = screen::find(target);
    if (sighting)
        tapAt(sighting->bounds.center());
    return sighting.has_value();
}

Target Tour::pictureWith(std::vector<std::string> parts)
{
    // One matching part is enough. The list must not be empty, since its first entry names the
    // target.
    return {"a picture named like " + parts.front(), [parts](Node& node) {
                const std::string name = screen::pictureOf(node);
                return std::ranges::any_of(parts,
                                           [&](const std::string& part) { return name.find(part) != name.npos; });
            }};
}
