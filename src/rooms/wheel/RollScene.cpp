/*
 * Plays the result of a draw as a chain of timed steps, each of which schedules the next: rocket
 * to the winner, lights round the places, spin, wins counted out, return to the room. The stage is
 * built first from the draw, which stays constant, and the users are reordered so that the winner
 * is counted last. Delays are added up in advance, so the length of an animation and the time
 * reserved for it have to agree. Beside this chain runs an independent loop of status polls that
 * feeds emojis and chat lines to the seats.
 */
#include "rooms/wheel/RollScene.h"

#include "core/Random.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "rooms/CCBubbleSpeech.h"
#include "rooms/CCNodeUser.h"
#include "rooms/RoomLayout.h"
#include "rooms/SocialSlotsDataCenter.h"
#include "rooms/StatusPoll.h"
#include "rooms/wheel/OuterWheel.h"
#include "rooms/wheel/WheelAssets.h"
#include "rooms/wheel/WheelDealScene.h"
#include "rooms/wheel/WheelRequests.h"
#include "ui/Layout.h"

using namespace engine;
using namespace wheel_assets;

namespace {

using Tail = CCBubbleSpeech::Tail;

// Where a player sits, where the light of that place lies, and which tail a speech bubble there
// gets.
struct Place {
    Vec2 seat;
    Vec2 block;
    Tail tail;
};

// clang-format off
constexpr Place kPlaces[] = {
    {{865.5, 568.5}, {806.5, 549.5}, Tail::Right},
    {{832.5, 379.5}, {765,   384.5}, Tail::Right},
    {{688.5, 199.5}, {649.5, 271},   Tail::Right},
    {{483.5, 132.5}, {476,   225.5}, Tail::Left},
    {{259.5, 212.5}, {314.5, 264},   Tail::Left},
    {{121.5, 379.5}, {205.5, 378},   Tail::Left},
    {{ 94.5, 568.5}, {160,   547},   Tail::Left},
};
// clang-format on

/// By wheel type.
constexpr Color kEffectColors[] = {{11, 115, 251}, {110, 35, 110}, {255, 76, 4}, {25, 252, 102}, {236, 75, 175}};

constexpr Vec2 kHub{480, 548};
constexpr int kCellsPerPlace = 3;
// Cell 23 lies 23 * 11.25 = 258.75 degrees clockwise from the bottom, which is to the right of the
// hub, near the first seat.
constexpr int kCellAtFirstPlace = 23; ///< of a wheel that has not been turned
// Five whole turns, so a wheel turned by this much ends at the angle where it began.
constexpr float kFullSpin = 1800;
constexpr float kFigureScale = 0.7f;

// The layers build on each other: bursts and highlights glow behind the seats, while rockets,
// figures and dialogs pass in front of them.
constexpr int kBurstZ = 89;
constexpr int kHighlightZ = 99;
constexpr int kSeatZ = 100;
constexpr int kRocketZ = 101;
constexpr int kFigureZ = 102;
constexpr int kDialogZ = 200;
constexpr int kOnSeatZ = 10;
constexpr int kChatTag = 100;

/// A player whose offset names no place gets the one in the middle.
int placeOf(const WheelDealUser& user)
{
    // Offset 18 gives place 6, the last, and 21 gives 7, which is out of range and becomes 3. The
    // offset itself is tested for its sign, because -1 / 3 rounds to 0 and would pass for the
    // first place.
    const int place = user.offset / kCellsPerPlace;
    return user.offset >= 0 && place < std::ssize(kPlaces) ? place : std::ssize(kPlaces) / 2;
}

int wheelTypeOf(const wheel_data& draw)
{
    // The type indexes the colours and names the inner wheel's picture, so one out of range falls
    // back to 0.
    return draw.wtype >= 0 && draw.wtype < std::ssize(kEffectColors) ? draw.wtype : 0;
}

// Both the number of slots below the hub and the places that light up depend on this test, so the
// two agree.
bool isPaidBesideWinner(const WheelDealUser& user)
{
    return user.hasWm && user.isw == 0;
}

std::int64_t chipsBeforeWin(const WheelDealUser& user)
{
    // The balance already includes the win: 5000 with a win of 1200 starts at 3800. If the
    // subtraction overflows, the balance is shown as it is.
    std::int64_t chips = 0;
    return __builtin_sub_overflow(user.actchip, user.winchip, &chips) ? user.actchip : chips;
}

/// Where multiplier `index` of `count` gathers: in a row below the hub.
Vec2 centerSlot(int index, int count)
{
    // The row is centred on the hub's x of 480: two multipliers stand at 410 and 550, three at
    // 360, 480 and 600.
    const float pitch = count == 2 ? 140 : 120;
    return {kHub.x + (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch, 450};
}

BitmapLabel* addFigure(Node* parent, const std::string& text, Vec2 position)
{
    auto* label = ui::addBitmapLabel(parent, text, "ui/font/show_money.fnt", position, kFigureZ);
    label->setScale(kFigureScale);
    return label;
}

// Expects a target whose opacity is 0; otherwise the figure would be seen before it rises.
Action* riseIntoView()
{
    return spawn(moveBy(1, {0, 50}), fadeIn(1));
}

// Particles wait hidden and stopped from addPS on, so they have to be both shown and restarted.
void fireAt(ParticleSystem* particles, Vec2 position)
{
    particles->setPosition(position);
    particles->setVisible(true);
    particles->restart();
}

} // namespace

// ---- Setting the stage ---------------------------------------------------------------------------------------------

Scene* RollScene::scene(const wheel_data& draw)
{
    Scene* scene = centredScene(make<RollScene>(draw));
    ui::addPicture(scene, machineFile("img_roll_bg.png"), windowCenter(), -1);
    return scene;
}

bool RollScene::init()
{
    playMusic("roll_bg");
    // The count has to be known before the first multiplier gathers, since it decides how the
    // whole row is spaced.
    m_wheelCenterCount = static_cast<int>(std::ranges::count_if(wheelData.users, isPaidBesideWinner));
    addWheel();
    placeUsers();
    addPS();
    addButtons();
    orderUsers();
    after(3, &RollScene::findWinner);
    getStatus(0);
    return true;
}

// The chat box and the requests were created with this layer as their receiver, so both are called
// off when it leaves.
void RollScene::onExit()
{
    if (auto* chat = childByTag<ChatLayer>(kChatTag))
        chat->menuCancel();
    cancelAllNetworkRequest();
}

void RollScene::addWheel()
{
    ui::addPicture(this, machineFile("img_l0.png"), {480, 377}, 0);
    ui::addPicture(this, machineFile("img_l1.png"), {454, 383}, 1);
    for (int place = 0; place < kPlaceCount; ++place) {
        blocks[place] = ui::addPicture(this, machineFile(format("block/%d.png", place)), kPlaces[place].block, 2);
        blocks[place]->setVisible(false);
        // The lights start transparent as well as hidden, because flashBlock shows them first and
        // fades them in afterwards.
        blocks[place]->setOpacity(0);
    }
    outerWheel = addAt(getOutCicle(wheelData.draw), kHub, 3);
    ui::addPicture(this, machineFile("img_l23.png"), {480, 443}, 4);
    innerWheel = ui::addPicture(this, machineFile(format("img_i%d.png", wheelTypeOf(wheelData))), kHub, 5);
    innerWheel->setScale(0.6f);

    // The spin makes up for the random start, so that the drawn cell ends at the first place.
    startAngle = static_cast<float>(randomness::cosmetic() % 360 + 100);
    // For cell 5 this is 23 - 5 = 18 cells, or 202.5 degrees. Added to the cell's own 56.25
    // degrees, that makes the 258.75 of the first place.
    const int cellsToFirstPlace = kCellAtFirstPlace - wheelData.cdi % kWheelCellCount;
    outerWheel->setRotation(startAngle + static_cast<float>(cellsToFirstPlace) * kDegreesPerCell);
}

void RollScene::placeUsers()
{
    for (const WheelDealUser& user : wheelData.users) {
        auto* seat = CCNodeUser::create(nullptr, user.uid, user.nick, std::to_string(chipsBeforeWin(user)),
                                        user.commonData, user.avatid);
        seats.push_back(addAt(seat, kPlaces[placeOf(user)].seat, kSeatZ));
        // If several users are flagged, the last one stays, which matches the choice in
        // orderUsers.
        if (user.isw != 0)
            winnerUid = user.uid;
        if (user.uid.isOwn())
            seat->getNameLabel()->setColor({247, 171, 0});
    }
}

void RollScene::addPS()
{
    const auto addWaiting = [this](const std::string& file, int z) {
        auto* particles = add(ParticleSystem::create(file), z);
        particles->setVisible(false);
        particles->stop();
        return particles;
    };
    rocket_ = addWaiting(machineFile("rocketing.plist"), kRocketZ);
    explosion_ = addWaiting(machineFile("exploding.plist"), kRocketZ);
    // Only these two take the colour of the wheel type; the bursts keep the colours of their file.
    for (ParticleSystem* particles : {rocket_, explosion_})
        particles->setColors(kEffectColors[wheelTypeOf(wheelData)]);
    for (ParticleSystem*& burst : bustEffects)
        burst = addWaiting(uiFile("bust.plist"), kBurstZ);
}

void RollScene::addButtons()
{
    Menu* menu = ui::addMenu(this, kSeatZ);
    ui::add(menu, Util::cretaeMenuItem("ui/images/chat_btn1.png", {this, &RollScene::menuChat}, "", From::File),
            ui::anchored(anchors::kLeft, {-sideMargin(), 140}));
    ui::add(menu, Util::cretaeMenuItem("ui/images/emoji1.png", {this, &RollScene::menuEmoji}, "", From::File),
            ui::anchored(anchors::kRight, {kRoomArea.width + sideMargin(), 140}));
}

void RollScene::orderUsers()
{
    // Without a winner, this blank user still goes to the end of the list. Its hasWm is false, so
    // it is neither lit nor counted out and takes no time.
    WheelDealUser winner;
    for (const WheelDealUser& user : wheelData.users) {
        if (user.isw == 0)
            orderedUsers.push_back(user);
        else
            winner = user;
    }
    orderedUsers.push_back(winner);
}

CCNodeUser* RollScene::seatOf(const PlayerId& uid) const
{
    const auto seat =
        std::ranges::find_if(seats, [&uid](const CCNodeUser* seat) { return seat->uid.isSamePlayer(uid); });
    return seat == seats.end() ? nullptr : *seat;
}

// ---- The show ------------------------------------------------------------------------------------------------------

void RollScene::findWinner()
{
    CCNodeUser* winner = seatOf(winnerUid);
    // Without a winner's seat the rocket stays at the hub, and the show goes on with the same
    // timing.
    const Vec2 target = winner ? winner->position() : kHub;
    fireAt(rocket_, kHub);
    rocket_->run(sequence(moveTo(0.5f, target), hideSelf(), call(this, &RollScene::_doExplodingPS, target)));
    // The seat reaches the hub after 2.5 seconds, just as the next step begins. The winner's
    // figures later appear there, since they use the seat's current position.
    if (winner)
        winner->run(sequence(delay(2), moveTo(0.5f, kHub)));
    after(2.5f, &RollScene::findPayouters);
}

void RollScene::_doExplodingPS(Vec2 position)
{
    playSound("find_winner");
    fireAt(explosion_, position);
}

void RollScene::findPayouters()
{
    constexpr float kFlashTime = 0.5f;
    constexpr float kLightingTime = 2;

    float time = 0;
    // The first round only builds suspense: seven flashes of half a second, 3.5 seconds in all.
    for (int place = 0; place < kPlaceCount; ++place, time += kFlashTime)
        flashBlock(place, time);

    // The second round pauses for two seconds at each place that is paid. With two such places it
    // ends at 3.5 + 3.5 + 4 = 11 seconds, and the wheel is started at 12.
    for (int place = 0; place < kPlaceCount; ++place, time += kFlashTime) {
        flashBlock(place, time);
        const auto paid = std::ranges::find_if(orderedUsers, [place](const WheelDealUser& user) {
            return isPaidBesideWinner(user) && placeOf(user) == place;
        });
        if (paid != orderedUsers.end()) {
            after(time, [this, index = static_cast<int>(paid - orderedUsers.begin())] { _animatePayouter(index); });
            time += kLightingTime;
        }
    }
    after(time + 1, &RollScene::_doRotate);
}

void RollScene::flashBlock(int place, float wait)
{
    // The fades and the pause add up to 0.5 seconds, the same as kFlashTime, so one light goes out
    // as the next comes on.
    blocks[place]->run(sequence(delay(wait), showSelf(), call(_playEffectNormalFinding), fadeTo(0.2f, 255), delay(0.1f),
                                fadeTo(0.2f, 0), hideSelf()));
}

void RollScene::_animatePayouter(int index)
{
    const int place = placeOf(orderedUsers[index]);
    Sprite* block = blocks[place];
    // The flash queued for this same moment has to be stopped, or its fade and hideSelf would put
    // the light out again.
    block->stopAllActions();
    block->setVisible(true);
    block->setOpacity(255);
    block->setBlend(Blend::Additive);

    ui::addPicture(this, uiFile("img_avatar_hl.png"), kPlaces[place].seat, kHighlightZ)
        ->run(forever(sequence(fadeOut(1), delay(0.5f), fadeIn(1))));
    fireAt(bustEffects[place], kPlaces[place].seat);
    _playEffectHighlighFinding();
}

void RollScene::_doRotate()
{
    constexpr float kSpinTime = 6;
    // Taking off the start angle cancels the random part of the first rotation, so only whole
    // turns and the offset set in addWheel remain.
    outerWheel->run(sequence(delay(1), sineInOut(rotateBy(kSpinTime, kFullSpin - startAngle))));
    // The inner wheel turns the other way for just as long, and its end starts the counting.
    innerWheel->run(
        sequence(delay(1), sineInOut(rotateBy(kSpinTime, -kFullSpin)), call(this, &RollScene::_cicleAnimateUsers)));
    after(2, _playRollSound);
}

void RollScene::_cicleAnimateUsers()
{
    constexpr float kTimePerWin = 5;
    animIndex = 0;
    float time = 0;
    // One call is queued for each entry, and those without a multiplier take no time. For paid,
    // unpaid and paid winner the calls come at 0, 5 and 5 seconds, and the scene changes at 11.
    for (const WheelDealUser& user : orderedUsers) {
        after(time, &RollScene::_animateUser);
        if (user.hasWm)
            time += kTimePerWin;
    }
    after(time + 1, &RollScene::go2SlotsScene);
}

void RollScene::_animateUser()
{
    // The index moves on before the early return, so that a skipped user still uses up its call
    // and the next call finds the right one.
    const WheelDealUser& user = orderedUsers[animIndex++];
    CCNodeUser* seat = seatOf(user.uid);
    if (!user.hasWm || !seat)
        return;

    auto* flash = ui::addPicture(this, "ui/images/img_user_bg.png", seat->position(), kFigureZ);
    flash->setBlend(Blend::Additive);
    flash->run(sequence(spawn(scaleTo(1, 3), fadeOut(1)), hideSelf()));
    seat->updateChips(std::to_string(user.actchip), 4);

    const std::string multiplierText = "X" + std::to_string(user.wm);
    BitmapLabel* multiplier = addFigure(this, multiplierText, seat->position());
    BitmapLabel* win = addFigure(this, "$" + Util::formatChips(user.winchip), seat->position());
    multiplier->setOpacity(0);
    win->setOpacity(0);

    // The winner comes last in the list, so the other multipliers have been gathered by now.
    if (user.isw != 0)
        handMultipliersToWinner();
    // The multiplier takes 3.5 seconds, its copy 0.5 and the rise of the win 1, which fills the 5
    // seconds allowed for each win. The winner's multiplier is not copied.
    multiplier->run(sequence(delay(1), riseIntoView(), delay(1), fadeOut(0.5f), hideSelf(),
                             user.isw == 0 ? gatherMultiplier(multiplierText) : nullptr,
                             call([win] { win->run(riseIntoView()); })));
    playSound("find_winner");
    playSound("money");
}

/// Reserves the next place on the wheel for a copy of a multiplier, and answers the action that makes it grow there.
Action* RollScene::gatherMultiplier(const std::string& text)
{
    constexpr float kGrowTime = 0.5f;
    // The number of labels so far is the index of the next free slot, so the label has to be
    // stored at once, not when it grows.
    BitmapLabel* copy = addFigure(this, text, centerSlot(static_cast<int>(collectedLabels.size()), m_wheelCenterCount));
    copy->setScale(0);
    collectedLabels.push_back(copy);
    // The copy grows through an action of its own; the delay makes the caller's sequence wait for
    // it.
    return sequence(call([copy] { copy->run(scaleTo(kGrowTime, kFigureScale)); }), delay(kGrowTime));
}

void RollScene::handMultipliersToWinner()
{
    for (BitmapLabel* label : collectedLabels) {
        for (Sprite* glyph : label->glyphs())
            glyph->setBlend(Blend::Additive);
        label->run(sequence(spawn(scaleTo(0.5f, 0), fadeOut(0.5f)), hideSelf()));
        playSound("money_winner");
    }
}

void RollScene::go2SlotsScene()
{
    Util::stopBackMusic();
    // The room scene is given the own player's win from this draw.
    Director::get().replaceScene(WheelDealScene::scene(getUserByID(PlayerId::own(), wheelData.users).winchip),
                                 Transition::fadeThrough(1, colors::kWhite));
}

void RollScene::_playEffectNormalFinding()
{
    playSound("endPressure_2");
}

void RollScene::_playEffectHighlighFinding()
{
    playSound("HighlightSquares1");
}

void RollScene::_playRollSound()
{
    playSound("rolling");
}

// ---- Talk ----------------------------------------------------------------------------------------------------------

void RollScene::getStatus(float milliseconds)
{
    schedulePoll(this, milliseconds, [this] { _getStatus(); });
}

void RollScene::_getStatus()
{
    sendRequest(StatusAPI::create(this));
}

void RollScene::dealAPIFinished(SocialSlotsRequest* request)
{
    // Answers to chat and emoji requests arrive here too. Only a status answer may queue the next
    // poll, or each message sent would start another polling loop.
    auto* status = dynamic_cast<StatusAPI*>(request);
    if (!status)
        return;
    for (const MessageEmoji& emoji : status->getEmojiData())
        _onUserEmoji(emoji);
    for (const Message& line : status->getChatData())
        _onUserChat(line);
    getStatus(static_cast<float>(wheelState().room.statffreq));
}

void RollScene::dealAPIFailed(SocialSlotsRequest* request)
{
    // A failed poll is tried again after the usual pause, unless its error code ends polling; the
    // show itself does not depend on it.
    if (request->getAPIName() == "status" && !endsPolling(request->getErrorCode()))
        getStatus(static_cast<float>(wheelState().room.statffreq));
}

void RollScene::_onUserEmoji(const MessageEmoji& emoji)
{
    if (CCNodeUser* seat = seatOf(emoji.uid)) {
        // The new layer only keeps the time. The sprite hangs on the seat and so travels with the
        // winner to the hub.
        auto* player = add(CustomEmojLayer::create(this), kSeatZ);
        seat->addAt(player->play(emoji.eid), seat->middle() - Vec2(37, 0), kOnSeatZ);
    }
}

void RollScene::_onUserChat(const Message& line)
{
    scheduleOnce(&RollScene::_refreshChatView, 0);
    if (CCNodeUser* seat = seatOf(line.uid)) {
        // The winner's seat leaves its place for the hub, so the tail listed for that place would
        // not fit there.
        const Tail tail = line.uid.isSamePlayer(winnerUid)
                              ? Tail::Left
                              : kPlaces[placeOf(getUserByID(line.uid, wheelData.users))].tail;
        CCBubbleSpeech::sayOnce(seat, line.txt, tail, seat->middle(), kOnSeatZ);
    }
}

void RollScene::_refreshChatView()
{
    // The chat box is looked up by its tag each time, as it may have been closed since.
    if (auto* chat = childByTag<ChatLayer>(kChatTag))
        chat->reloadData(roomState().chatHistory);
}

void RollScene::menuChat()
{
    add(ChatLayer::create(this, roomState().chatHistory, PlayerId::own()), kDialogZ, kChatTag);
}

void RollScene::onChatButtonTap(const std::string& text)
{
    // No request is sent when none could be created for the text.
    if (auto* request = ChatAPI::create(this, text))
        sendRequest(request);
}

void RollScene::menuEmoji()
{
    add(CustomEmojLayer::create(this), kDialogZ)->showEmojiMenu();
}

void RollScene::onTapEmojType(int emojiId)
{
    sendRequest(EmojiAPI::create(this, emojiId));
}
