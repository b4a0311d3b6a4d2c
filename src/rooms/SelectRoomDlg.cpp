/*
 * Offers a game's stakes from the room type cache and takes the player into a room of the type
 * picked. `init` first tries the cache; when that has no entry for the game group, a request is
 * sent and the handler of its answer tries again. The slider only changes `selected_`, from which
 * both the labels and the OK button work. The OK button and a failed request both end in `enter`,
 * which starts the game and then removes the dialog.
 */
#include "rooms/SelectRoomDlg.h"

#include "core/Util.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "rooms/RoomLayout.h"
#include "rooms/RoomRequests.h"
#include "rooms/SocialSlotsDataCenter.h"
#include "ui/Layout.h"

using namespace engine;

namespace {
constexpr int kBackgroundTag = 333;
constexpr Color kPressedTint{120, 120, 120};
constexpr const char* kTrack = "ui/images/select_room_line.png";
} // namespace

SelectRoomDlg* SelectRoomDlg::create(std::string gameGroupId, std::string gameName, std::string serverRoot)
{
    return make<SelectRoomDlg>(std::move(gameGroupId), std::move(gameName), std::move(serverRoot));
}

SelectRoomDlg::SelectRoomDlg(std::string gameGroupId, std::string gameName, std::string serverRoot)
    : gameGroupId(std::move(gameGroupId)), gameName(std::move(gameName)), serverRoot(std::move(serverRoot))
{}

bool SelectRoomDlg::init()
{
    background_ = addAt(Sprite::fromFile("ui/images/select_room_bg.png"), windowCenter(), 0, kBackgroundTag);
    menu()->addAt(SpriteMenuItem::create("ui/images/select_room_close.png", kPressedTint,
                                         {this, &SelectRoomDlg::dismissAndRemove}),
                  {760 + sideMargin(), 502});
    if (!addContent()) {
        showLoading();
        sendRequest(GetRoomTypeAPI::create(this));
    }
    return true;
}

void SelectRoomDlg::dealAPIFinished(SocialSlotsRequest*)
{
    hideLoading();
    // An answer that brought no entry for this game leaves nothing to choose from, so the dialog
    // goes.
    if (!addContent())
        dismissAndRemove();
}

void SelectRoomDlg::dealAPIFailed(SocialSlotsRequest*)
{
    hideLoading();
    enter(0);
}

bool SelectRoomDlg::addContent()
{
    const auto& cache = SocialSlotsDataCenter::g_cRoomTypeCache();
    if (!cache.contains(gameGroupId))
        return false;
    // A copy, so that the default type added below stays out of the cache.
    types_ = cache.at(gameGroupId);
    if (types_.empty())
        types_.emplace_back(); // type 0, which leaves the stakes to the server

    auto* slider = background_->addAt(Slider::create(kTrack, kTrack, "ui/images/select_room_thumb.png"), {340, 167});
    // The range ends at the number of types, not at the last index, which gives each type an equal
    // stretch: with 3 types, 1.9 means index 1.
    slider->setRange(0, static_cast<float>(types_.size()));
    slider->setOnChange({this, &SelectRoomDlg::valueChanged});
    enableTouch(slider);

    const float margin = sideMargin();
    menu()->addAt(
        SpriteMenuItem::create("ui/images/select_room_ok_btn.png", kPressedTint, {this, &SelectRoomDlg::onBtnOkClick}),
        {475 + margin, 180});

    constexpr ui::TextStyle kBetStyle{.size = 28, .font = ui::kPlainFont};
    minBetLabel_ = ui::addLabel(this, "", kBetStyle, {565 + margin, 407});
    maxBetLabel_ = ui::addLabel(this, "", kBetStyle, {565 + margin, 342});
    // Needs both labels and at least one type.
    showSelectedType();
    return true;
}

void SelectRoomDlg::valueChanged(Slider* slider)
{
    // The far end yields the count itself: 3.0 with 3 types is cut to index 2.
    selected_ = std::min(static_cast<int>(slider->value()), static_cast<int>(types_.size()) - 1);
    showSelectedType();
}

void SelectRoomDlg::showSelectedType()
{
    minBetLabel_->setText("$ " + Util::formatChips(types_[selected_].minbetchip));
    maxBetLabel_->setText("$ " + Util::formatChips(types_[selected_].maxbetchip));
}

void SelectRoomDlg::onBtnOkClick()
{
    enter(types_[selected_].id);
}

void SelectRoomDlg::enter(int roomType)
{
    Util::goToSocailGame1(gameName, serverRoot, roomType);
    dismissAndRemove();
}
