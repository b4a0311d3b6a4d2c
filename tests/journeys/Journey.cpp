/*
 * Turns the steps of a journey into native calls and frames. Touches, keys and pauses enter
 * through the same Java_engine_Surface functions that the Java part would call, and frames run
 * through the rig so that the game can react. Waiting is done by playing frames until a condition
 * holds; a named wait that runs out of patience goes to giveUp, which reports and throws. Steps
 * aimed at a target first wait for it to show and rest. TearDown ends the game and turns the
 * faults that the rig gathered into test failures.
 */
#include "journeys/Journey.h"

#include "engine/Director.h"
#include "engine/Java.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Surface.h"
#include "journeys/Rig.h"
#include "journeys/Screen.h"
#include "server/services/Accounts.h"

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kLongestUnrest = 1.5f; // what still moves after this long is touched on the move
constexpr int kFramesAtRest = 3;
constexpr std::size_t kLogLinesShown = 12;

// Rounds to the nearest frame: 0.25 s gives 15 frames, and anything under half a frame, such as
// 0.008 s, gives none.
int framesIn(float seconds)
{
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Counts lines, not occurrences: a line that contains the part twice counts once.
int countContaining(const std::vector<std::string>& lines, const std::string& part)
{
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return contains(line, part); }));
}

// Takes the log by value because it drops the JNI lines from it. What remains is cut to the last
// 12 lines of at most 200 bytes each; the std::min keeps the unsigned subtraction from wrapping
// round when there are fewer.
std::string endOfLog(std::vector<std::string> log)
{
    std::erase_if(log, [](const std::string& line) { return contains(line, "jni:此") || contains(line, "jni-java"); });
    std::string lines;
    for (std::size_t i = log.size() - std::min(log.size(), kLogLinesShown); i < log.size(); ++i)
        lines += "\n" + log[i].substr(0, 200);
    return lines;
}

std::string failureName()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "bench";
    // Parameterized tests have slashes in their names, which would become folders:
    // "All/Bars.Fit/0" turns into "All-Bars.Fit-0". The "failed/" put in front afterwards keeps
    // its slash.
    std::ranges::replace(name, '/', '-');
    return "failed/" + name;
}

std::vector<std::string> textsOf(const std::vector<Node*>& nodes)
{
    std::vector<std::string> texts;
    for (Node* node : nodes) {
        if (const auto text = screen::textOf(*node); text && !text->empty())
            texts.push_back(*text);
    }
    return texts;
}

Target anything()
{
    return {"anything", [](Node&) { return true; }};
}

} // namespace

// The two references point into the rig, so rig_ has to stay declared before them in the class.
Journey::Journey(JourneyOptions options)
    : rig_(std::make_unique<Rig>(options)), server(rig_->server()), java(rig_->java())
{}

// Defined here because the header only declares Rig, and the unique_ptr needs the complete type to
// delete it.
Journey::~Journey() = default;

void Journey::TearDown()
{
    // Has to come before quit, while there is still a screen to describe. After giveUp the report
    // is already in the failure.
    if (HasFailure() && !gaveUp_ && rig_->isRunning())
        std::cout << report() << std::endl;
    // Comes before the faults are read, so that those raised while the game ends are included. The
    // journey may have quit already.
    quit();
    for (const std::string& fault : rig_->faults()) {
        if (std::ranges::none_of(rig_->allowedFaults, [&](const std::string& part) { return contains(fault, part); }))
            ADD_FAILURE() << fault;
    }
    EXPECT_EQ(timesLogged(server.gameKey()), 0) << "The game key is in the log";
    const std::vector<std::string> tokens = server.service<server::Accounts>()->tokens();
    for (const std::string& token : tokens)
        EXPECT_EQ(timesLogged(token), 0) << "A session token is in the log";
}

// `here` is the line of the journey that called the step. Default arguments are evaluated at the
// call, so a step must hand its own `here` on, or the failure would point into this code.
void Journey::giveUp(const std::string& why, Here here)
{
    gaveUp_ = true;
    ADD_FAILURE_AT(here.file_name(), static_cast<int>(here.line())) << why << "\n" << report();
    // GoogleTest ends the test on this exception, and takes the failure as already reported.
    throw testing::AssertionException(
        {testing::TestPartResult::kFatalFailure, here.file_name(), static_cast<int>(here.line()), why.c_str()});
}

std::string Journey::report()
{
    const std::string log = "Log:" + endOfLog(rig_->log());
    // The screen can be described and photographed only while the game runs; without it the log
    // has to do.
    if (!rig_->isRunning())
        return "The game is not running.\n" + log;
    const std::string seen =
        format("At %.2f s%s\n", now(), hasEnded() ? ", the game has ended" : "") + screen::describe();
    return seen + "\n" + log + "\nScreenshot: " + rig_->photograph(failureName()).string();
}

// Starting and leaving

void Journey::start()
{
    rig_->launch();
    playFrames();
}

void Journey::installPack(const std::string& pack)
{
    rig_->installPack(pack);
}

std::filesystem::path Journey::packFile(const std::string& pack)
{
    return Rig::packFile(pack);
}

void Journey::quit()
{
    rig_->shutDown();
}

void Journey::restart()
{
    quit();
    start();
}

void Journey::switchDevice(int number)
{
    // The running game has to end first, as its files belong to the device it was started on.
    quit();
    rig_->useDevice(number);
}

void Journey::setWindowSize(int width, int height)
{
    rig_->setWindowSize({width, height});
}

void Journey::goToBackground()
{
    Java_engine_Surface_paused(nullptr, nullptr);
    playFrames();
}

void Journey::comeToForeground()
{
    Java_engine_Surface_resumed(nullptr, nullptr);
    playFrames();
}

void Journey::loseContext()
{
    rig_->loseContext();
    playFrames();
}

bool Journey::hasEnded() const
{
    // The order matters: the director is asked only while the game runs.
    return !rig_->isRunning() || Director::get().hasEnded();
}

// Touching and typing

Vec2 Journey::aimAt(const Target& target, Here here)
{
    waitForScene(target, kPatience, here);
    Vec2 aim = centreOf(target, here);
    // Asks for three frames in a row in which the centre moves less than half a point; a larger
    // move starts the count again. After 1.5 s, or 90 frames, it settles for the latest centre, so
    // that something in endless motion can still be touched.
    for (int frame = 0, resting = 0; resting < kFramesAtRest && frame < framesIn(kLongestUnrest); ++frame) {
        playFrames();
        // The target may vanish or a transition begin between frames. If neither has happened,
        // this returns without playing a frame.
        waitForScene(target, kPatience, here);
        const Vec2 before = std::exchange(aim, centreOf(target, here));
        resting = before.distanceTo(aim) < 0.5f ? resting + 1 : 0;
    }
    return aim;
}

void Journey::tap(const Target& target, Here here)
{
    tapAt(aimAt(target, here));
}

void Journey::tapAt(Vec2 point)
{
    press(point);
    lift();
}

void Journey::hold(const Target& target, float seconds, Here here)
{
    press(aimAt(target, here));
    play(seconds);
    lift();
}

void Journey::drag(const Target& target, Vec2 offset, float seconds, Here here)
{
    dragFrom(aimAt(target, here), offset, seconds);
}

void Journey::dragFrom(Vec2 point, Vec2 offset, float seconds)
{
    press(point);
    // At least one step, so that even a drag of 0 seconds reaches its end. With 0.25 s there are
    // 15 steps, and an offset of 150 points moves the finger by 10 a frame.
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step <= steps; ++step)
        moveTo(point + offset * (static_cast<float>(step) / static_cast<float>(steps)));
    lift();
}

void Journey::press(Vec2 point)
{
    // Steps speak in design points but the native entries in pixels. The place is kept because
    // lift takes none.
    finger_ = Director::get().worldToPixel(point);
    Java_engine_Surface_touchBegan(nullptr, nullptr, finger_.x, finger_.y);
    playFrames();
}

void Journey::moveTo(Vec2 point)
{
    finger_ = Director::get().worldToPixel(point);
    Java_engine_Surface_touchMoved(nullptr, nullptr, finger_.x, finger_.y);
    playFrames();
}

// Lifts where press or moveTo last put the finger, so it belongs after one of them.
void Journey::lift()
{
    Java_engine_Surface_touchEnded(nullptr, nullptr, finger_.x, finger_.y);
    playFrames();
}

void Journey::cancelTouch()
{
    Java_engine_Surface_touchCancelled(nullptr, nullptr);
    playFrames();
}

void Journey::type(const std::string& text)
{
    for (auto letter = text.begin(); letter != text.end();) {
        // Finds the start of the next UTF-8 character by skipping continuation bytes, whose top
        // bits are 10. Thus the two bytes of "é", C3 A9, go in as one letter.
        const auto next = std::find_if(letter + 1, text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
        if (*letter == '\b')
            Java_engine_Surface_deleteBackward(nullptr, nullptr);
        else
            Java_engine_Surface_insertText(nullptr, nullptr, JavaString(std::string(letter, next)).get());
        playFrames();
        letter = next;
    }
}

void Journey::pressBack()
{
    Java_engine_Surface_backPressed(nullptr, nullptr);
    playFrames();
}

// Letting time pass

void Journey::play(float seconds)
{
    playFrames(framesIn(seconds));
}

void Journey::playFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        rig_->runFrame();
}

int Journey::drawCallsOf(engine::Node& node)
{
    const auto callsOfAFrame = [&](bool shown) {
        node.setVisible(shown);
        playFrames();
        return engine::Renderer::get().statistics().drawCalls;
    };
    // Hidden first and shown second, so that the node ends up visible: 120 calls with it and 113
    // without give 7. The two are different frames, so anything else that changes between them is
    // counted too.
    const int without = callsOfAFrame(false);
    return callsOfAFrame(true) - without;
}

void Journey::skipTime(double seconds)
{
    rig_->skip(seconds);
}

double Journey::now() const
{
    return rig_->seconds();
}

bool Journey::playUntil(const std::function<bool()>& condition, float patience)
{
    // The condition is tested before the first frame, so one that already holds costs no time. A
    // patience of 30 s allows 1800 frames, with a last test after the final one; a game that has
    // ended stops the wait early.
    for (int framesLeft = framesIn(patience); !condition(); --framesLeft) {
        if (framesLeft <= 0 || hasEnded())
            return false;
        playFrames();
    }
    return true;
}

void Journey::waitUntil(const std::string& what, const std::function<bool()>& condition, float patience, Here here)
{
    if (!playUntil(condition, patience))
        giveUp("Waited in vain until " + what, here);
}

Node* Journey::waitFor(const Target& target, float patience, Here here)
{
    if (!playUntil([&] { return shows(target); }, patience))
        giveUp("Waited in vain for " + target.description() + screen::explainAbsence(target), here);
    // Not null, since no frame has run since the target was seen. Later frames may remove the
    // node, so look it up again rather than keep it.
    return find(target);
}

void Journey::waitForScene(const Target& target, float patience, Here here)
{
    // Stricter than waitFor: a target that shows during a transition does not count until the
    // transition is over.
    if (!playUntil([&] { return !Director::get().isChangingScene() && shows(target); }, patience))
        giveUp("Waited in vain for " + target.description() + screen::explainAbsence(target), here);
}

void Journey::waitForText(const std::string& part, float patience, Here here)
{
    waitFor(textWith(part), patience, here);
}

// Passes at once if the target does not show to begin with, so wait for it first where its
// appearance matters.
void Journey::waitUntilGone(const Target& target, float patience, Here here)
{
    waitUntil(
        target.description() + " is gone", [&] { return !shows(target); }, patience, here);
}

// Looking

Node* Journey::find(const Target& target) const
{
    const auto sighting = screen::find(target);
    return sighting ? sighting->node : nullptr;
}

std::vector<Node*> Journey::findAll(const Target& target) const
{
    std::vector<Node*> nodes;
    for (const screen::Sighting& sighting : screen::findAll(target))
        nodes.push_back(sighting.node);
    return nodes;
}

std::vector<std::string> Journey::textsIn(const Target& target, Here here)
{
    // Waiting first makes an absent target end the journey instead of passing for one without
    // texts.
    return textsOf(findAll(anything().in(waitFor(target, kPatience, here))));
}

std::vector<std::string> Journey::picturesIn(const Target& target, Here here)
{
    std::vector<std::string> pictures;
    for (const Node* node : findAll(anything().in(waitFor(target, kPatience, here)))) {
        if (const std::string name = screen::pictureOf(*node); !name.empty())
            pictures.push_back(name);
    }
    return pictures;
}

std::vector<std::string> Journey::texts() const
{
    return textsOf(findAll(anything()));
}

Vec2 Journey::centreOf(const Target& target, Here here)
{
    waitFor(target, kPatience, here);
    // Can be dereferenced because waitFor has just seen the target and no frame has run since.
    return screen::find(target)->bounds.center();
}

void Journey::screenshot(const std::string& name)
{
    // An empty path means that no frame was drawn. This fails the test but lets the journey go on.
    EXPECT_FALSE(rig_->photograph(name).empty()) << "No frame could be drawn for the screenshot " << name;
}

// Listening

int Journey::timesPlayed(const std::string& part) const
{
    return countContaining(rig_->sounds, part);
}

std::vector<std::string>& Journey::sounds()
{
    // The rig's own list, not a copy: clearing it also resets what timesPlayed counts.
    return rig_->sounds;
}

int Journey::timesLogged(const std::string& part) const
{
    return countContaining(rig_->log(), part);
}

std::vector<std::string> Journey::linesLogged(const std::string& part) const
{
    std::vector<std::string> lines = rig_->log();
    std::erase_if(lines, [&part](const std::string& line) { return line.find(part) == std::string::npos; });
    return lines;
}

void Journey::allowFault(const std::string& part)
{
    // Matched as a part of the fault's text when TearDown runs, so it may be called before or
    // after the fault. An empty part would accept every fault.
    rig_->allowedFaults.push_back(part);
}

void Journey::queueDraws(const std::vector<std::uint32_t>& draws)
{
    // Appended, so numbers still waiting from an earlier call are drawn first.
    rig_->queuedDraws.insert(rig_->queuedDraws.end(), draws.begin(), draws.end());
}

void Journey::holdDraw(std::optional<std::uint32_t> draw)
{
    // Replaces the number held before; an empty optional leaves none held.
    rig_->heldDraw = draw;
}
