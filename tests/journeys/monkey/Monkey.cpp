/*
 * Turns chance into input for the game, which it reaches through the `Tour`. Each `act` restarts a
 * game that has ended, waits out loading, then plays at home or drifts back there, and pauses.
 * Most deeds that find nothing to act on fall back to a broader one, from a move to a control, to
 * any picture, to any point, so that an input is still made. Taps on nodes are noted in the button
 * book, which can end the tour when it finds a trap, and is told to forget whenever play is
 * interrupted.
 */
#include "journeys/monkey/Monkey.h"

#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "journeys/Screen.h"
#include "ui/CCLayerDialog.h"

using namespace engine;
using Whereabouts = Tour::Whereabouts;

namespace {

/// In frames. Most inputs come in a flurry, and now and then there is time for a spin to end.
constexpr int kPauses[] = {0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 5, 8, 12, 20, 45, 120};

// Besides plain words these try format specifiers, characters with a meaning in addresses, quotes,
// bytes that are not valid UTF-8, backspaces and a text of excess length. The line break stands
// twice, so it holds two of the fourteen places.
constexpr const char* kTypings[] = {
    "a",  "Lucky",           "12345", " ",      "%s%n", "a/b?c&d=#", "\"'\\",
    "é€", "Zo\xEB \xFF\xC3", "\b",    "\b\b\b", "\n",   "\n",        "far too long a text for any of the fields"};

Rect wholeWindow()
{
    return {{}, windowSize()};
}

/// What a control looks like: the first picture or text at or below it.
std::string lookOf(Node& node)
{
    // The node's own text or picture comes first, then its visible children depth first, until one
    // yields something. The result is empty when none does.
    std::string look = screen::textOf(node).value_or(screen::pictureOf(node));
    for (Node* child : node.children()) {
        if (look.empty() && child->isVisible())
            look = lookOf(*child);
    }
    return look;
}

// Matches anywhere in the look, whether that is a picture's name or a text, and minds upper and
// lower case.
bool leadsOut(Node* control)
{
    const std::string look = lookOf(*control);
    return look.find("lobby") != look.npos || look.find("homeback") != look.npos;
}

// Matches only the beginning of the look, unlike `leadsOut`. `seekWayOn` uses it to keep from
// starting a new spin while it tries to get out.
bool stakes(Node* control)
{
    const std::string look = lookOf(*control);
    return look.starts_with("spin_btn") || look.starts_with("autospin") || look.starts_with("turbo");
}

} // namespace

void Monkey::act()
{
    if (tour_.hasEnded())
        restart();
    waitOutLoading();
    // Counts acts, not touches: a restart or a tap with a long watch is one. Calls of `seekWayOn`
    // from outside are not counted.
    ++inputs_;
    // Asked once, after the loading, so that the count and the choice below rest on the same
    // answer.
    const bool atHome = isAtHome();
    inputsAtHome_ += atHome;
    if (atHome && game_ && game_->hall == Hall::BingoRooms && chance_.percent(35))
        playRound();
    else if (atHome || chance_.percent(15))
        playAbout();
    else
        headHome();
    pause();
}

// Without a game, home is the hall itself.
bool Monkey::isAtHome() const
{
    return tour_.whereabouts() == (game_ ? Whereabouts::Game : Whereabouts::Hall);
}

/// Usually, that is: sometimes it loses patience.
void Monkey::waitOutLoading()
{
    // At 95 in 100 for each quarter of a second, it waits about 19 steps, or just under 5 s, on
    // average. A dialog ends the wait at once, since it may need an answer before loading goes on.
    while (tour_.whereabouts() == Whereabouts::OnTheWay && !tour_.shows(ofType<CCLayerDialog>()) && chance_.percent(95))
        tour_.play(0.25f);
}

void Monkey::headHome()
{
    // A dialog normally bars the way, except the one with this button, which `stepToward` may work
    // through.
    const bool wayIsFree = !tour_.shows(ofType<CCLayerDialog>()) || tour_.shows("select_room_ok_btn.png");
    if (game_ && tour_.whereabouts() == Whereabouts::Hall && wayIsFree && chance_.percent(90)) {
        logLine("monkey: heads for %s", game_->name);
        tour_.stepToward(*game_);
        tour_.play(0.4f);
    } else {
        seekWayOn();
    }
}

// Tries, in turn, a picture that closes or leaves, the back key, a control that stakes nothing,
// and a bare point. A try that finds nothing falls through to the next.
void Monkey::seekWayOn()
{
    const Target front = tour_.foreground();
    if (chance_.percent(50) &&
        tapOneOf(tour_.findAll(Tour::pictureWith({"close", "lobby", "homeback", "stop_btn"}).in(front))))
        return;
    if (chance_.percent(15))
        return pressBack();

    // One time in five the list is left empty on purpose, which sends the input to the bare point
    // below.
    std::vector<Node*> controls = chance_.percent(80) ? tour_.controlsIn(front) : std::vector<Node*>();
    std::erase_if(controls, stakes);
    if (!tapOneOf(controls))
        tour_.tapAt(somewhereIn({0, 120, windowSize().width, windowSize().height - 120}));
}

// A focused text field usually gets typing first. Otherwise one habit is drawn by its weight.
void Monkey::playAbout()
{
    struct Habit {
        int weight;
        void (Monkey::*deed)();
    };
    // clang-format off
    static constexpr Habit kHabits[] = {
        {340, &Monkey::tapControl},
        {188, &Monkey::makeMove},
        { 60, &Monkey::tapMeter},
        { 12, &Monkey::tapAndWatch},
        {180, &Monkey::tapAnything},
        { 60, &Monkey::tapAnywhere},
        { 90, &Monkey::drag},
        { 20, &Monkey::holdAndCancel},
        { 20, &Monkey::type},
        { 12, &Monkey::pressBack},
        { 12, &Monkey::leaveForAWhile},
        {  3, &Monkey::loseContext},
        {  3, &Monkey::restart},
    };
    // clang-format on
    if (keyboard::focusedField() && chance_.percent(60))
        return type();
    // The weights add up to 1000 and must go on doing so: with less, a high lot would run past the
    // table's end. A lot of 600 falls to 260, 72, 12 and 0 over the first four habits, then below
    // zero at the fifth, `tapAnything`.
    int lot = chance_.below(1000);
    const Habit* habit = std::ranges::find_if(kHabits, [&](const Habit& each) { return (lot -= each.weight) < 0; });
    (this->*habit->deed)();
}

/// A bingo player spends much of a round on its cards and its meter, where each daub fills the meter a little, and
/// waits for the next ball.
void Monkey::playRound()
{
    chance_.percent(30) ? tapMeter() : makeMove();
    tour_.play(chance_.between(0.5f, 3));
}

void Monkey::pause()
{
    // Six of the sixteen entries are 0, so inputs can follow one another with no frame between
    // them.
    tour_.playFrames(chance_.oneOf(kPauses));
}

void Monkey::tapControl()
{
    // Now and then it reaches for what a dialog covers.
    std::vector<Node*> controls =
        tour_.controlsIn(chance_.percent(85) ? buttons_.front() : Target("anything", [](Node&) { return true; }));
    // Controls that lead out are mostly passed over, or the monkey would spend its time on the way
    // back.
    if (chance_.percent(80))
        std::erase_if(controls, leadsOut);
    if (!tapOneOf(controls))
        tapAnything();
}

void Monkey::makeMove()
{
    if (tour_.makeMove())
        logLine("monkey: made a move");
    else
        tapControl();
}

/// In a bingo round the meter is tapped far more often than a move alone would, so that a power-up is used, or a pack
/// bought, while an earlier one is still on its way.
void Monkey::tapMeter()
{
    if (tour_.tapMeter())
        logLine("monkey: taps the meter");
    else
        tapControl();
}

void Monkey::tapAndWatch()
{
    makeMove();
    tour_.play(chance_.between(3, 12));
}

void Monkey::tapAnything()
{
    // Any leaf with a width will do, whether or not it reacts to touch.
    const Target picture("a picture or text", [](Node& node) { return node.childCount() == 0 && node.width() > 0; });
    if (!tapOneOf(tour_.findAll(picture.in(tour_.foreground()))))
        tapAnywhere();
}

void Monkey::tapAnywhere()
{
    const Vec2 point = somewhereIn(wholeWindow());
    logLine("monkey: taps (%.0f, %.0f)", point.x, point.y);
    tour_.tapAt(point);
}

void Monkey::drag()
{
    const std::vector<Node*> controls = tour_.controlsIn(tour_.foreground());
    const bool onControl = !controls.empty() && chance_.percent(50);
    const Vec2 from = somewhereIn(onControl ? chance_.oneOf(controls)->worldBounds() : wholeWindow());
    // The rectangle serves as a range of offsets here: x from -500 to 500 and y from -300 to 300.
    const Vec2 offset = somewhereIn({-500, -300, 1000, 600});
    logLine("monkey: drags from (%.0f, %.0f) by (%.0f, %.0f)", from.x, from.y, offset.x, offset.y);
    tour_.dragFrom(from, offset, chance_.between(0, 0.2f));
}

// Covers a touch that is held for up to 1.5 s and then either lifted or taken away by the system.
// It is not noted in the button book.
void Monkey::holdAndCancel()
{
    const std::vector<Node*> controls = tour_.controlsIn(tour_.foreground());
    const Vec2 point = somewhereIn(controls.empty() ? wholeWindow() : chance_.oneOf(controls)->worldBounds());
    logLine("monkey: holds (%.0f, %.0f)", point.x, point.y);
    tour_.press(point);
    tour_.play(chance_.between(0, 1.5f));
    chance_.percent(50) ? tour_.lift() : tour_.cancelTouch();
}

void Monkey::type()
{
    logLine("monkey: types");
    tour_.type(chance_.oneOf(kTypings));
}

void Monkey::pressBack()
{
    logLine("monkey: presses back");
    tour_.pressBack();
}

void Monkey::leaveForAWhile()
{
    constexpr double kAbsences[] = {0, 1, 8, 30, 200, 4 * 3600};
    const double seconds = chance_.oneOf(kAbsences);
    logLine("monkey: leaves for %.0f s", seconds);
    tour_.goToBackground();
    tour_.skipTime(seconds);
    // Summed up so that callers can take it off the clock when they measure play.
    timeAway_ += seconds;
    tour_.comeToForeground();
    buttons_.forget();
}

void Monkey::loseContext()
{
    logLine("monkey: loses the context");
    tour_.loseContext();
    buttons_.forget();
}

// `whileDown` must run between the end and the start, while no game is using what it changes.
// `act` also comes here when the game has already ended by itself.
void Monkey::restart()
{
    logLine("monkey: restarts");
    tour_.quit();
    if (whileDown)
        whileDown();
    tour_.start();
    buttons_.forget();
}

// Returns false, with no input made, when there is nothing to tap, so that the caller can choose
// another deed.
bool Monkey::tapOneOf(const std::vector<Node*>& nodes)
{
    if (nodes.empty())
        return false;
    Node* node = chance_.oneOf(nodes);
    // Cut to the window, so that a node partly off the screen is tapped where it shows.
    const Vec2 point = somewhereIn(node->worldBounds().intersection(wholeWindow()));
    logLine("monkey: taps %s (%.0f, %.0f)", lookOf(*node).substr(0, 40).c_str(), point.x, point.y);
    // The press may destroy the node, so it is held weakly and noted only if it is still there.
    const Weak<Node> tapped = node;
    tour_.press(point);
    if (tapped)
        buttons_.notePress(*tapped.get(), point);
    tour_.lift();
    if (const auto trap = buttons_.trap())
        tour_.giveUp(*trap);
    return true;
}

// Takes any rectangle, on the screen or not, as `drag` does for its offset.
Vec2 Monkey::somewhereIn(Rect area)
{
    return {chance_.between(area.x, area.x + area.width), chance_.between(area.y, area.y + area.height)};
}
