#include "lobby/social/PersonalDlg.h"

#include "core/CasinoApi.h"
#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "core/ZL.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/TextField.h"
#include "engine/Values.h"
#include "lobby/social/TabPanel.h"

using namespace engine;

namespace {

constexpr Color kGrey{184, 184, 184};
constexpr ui::TextStyle kRowText{22, kGrey};
constexpr float kCaptionRight = 211;
constexpr float kValueLeft = 219;

constexpr std::size_t kLongestName = 12; // bytes
/// Any tag but `kSceneEndsInBackground`: the gallery sends the app to the background.
constexpr int kSceneAtGallery = 1;

} // namespace

bool PersonalDlg::init()
{
    if (!initWithTitle("pop_personal.png"))
        return false;

    panel_ = TabPanel::addBeside(addOwnMenu(background), ui::corner(175, 14));
    profileTab_ = panel_->addTab("tab_profile", ui::corner(31, 180), {this, &PersonalDlg::onProfile});
    recordsTab_ = panel_->addTab("tab_records", ui::corner(31, 115), {this, &PersonalDlg::onRecords});

    avatar_ = ui::addPicture(background, "default_avatar.png", ui::corner(51, 240));
    auto* avatarArea = MenuItem::create(avatar_->size(), {this, &PersonalDlg::onUploadAvatar});
    addMenuItem(avatarArea);
    background->placeButton(avatarArea, avatar_->position());

    observer_.observe("AVATAR_UPDATE", this, &PersonalDlg::onAvartaUpdate);
    return true;
}

void PersonalDlg::onExit()
{
    SocialDialog::onExit();
    observer_.stopAll();
    if (Node* scene = std::exchange(retaggedScene_, nullptr))
        scene->setTag(tagBeforeGallery_);
}

void PersonalDlg::setPlayerData(const PlayerInfo& player)
{
    player_ = player;
    CasinoApi::showAvatar(player_.avatar, avatar_, true);
    ready_ = true;
    onProfile();
}

void PersonalDlg::showPlayerInfo(const std::string& playerId)
{
    showLoading();
    ready_ = false;
    CasinoApi::getUserInfo(playerId, {this, &PersonalDlg::userInfoCallback});
}

void PersonalDlg::userInfoCallback(const HttpResponse& response)
{
    hideLoading();
    if (const JsonReader answer = CasinoApi::readAnswer(response); answer.ok())
        setPlayerData(PlayerInfo::fromUserInfo(answer));
}

bool PersonalDlg::isMe() const
{
    return player_.playerId == dataCenter().playerId;
}

void PersonalDlg::openTab(MenuItem* tab)
{
    panel_->choose(tab);
    pageMenu_ = addOwnMenu(panel_);
}

// ---- Profile -------------------------------------------------------------------------------------------------------

void PersonalDlg::onProfile()
{
    if (!ready_)
        return;
    openTab(profileTab_);

    addProfileRow(318, "NICK NAME:");
    addProfileRow(271, "LEVEL:", Util::int2Str(player_.level));
    addProfileRow(234, "COINS:", Util::formatCoins(player_.credits));
    addProfileRow(198, "LOCATION:");
    const Label* likes = addProfileRow(154, ":", Util::int2Str(player_.like));
    ui::addPicture(panel_, "like.png", ui::anchored(anchors::kRight, {kCaptionRight - 10, likes->bounds().center().y}));

    addNameField();
    if (isMe())
        addOwnButtons();
    else
        addVisitorButtons();
}

Label* PersonalDlg::addProfileRow(float y, const std::string& caption, const std::string& value)
{
    Label* label = ui::addLabel(panel_, caption, kRowText, ui::anchored(anchors::kBottomRight, {kCaptionRight, y}));
    if (!value.empty())
        ui::addLabel(panel_, value, kRowText, ui::anchored(anchors::kLeft, {kValueLeft, label->bounds().center().y}));
    return label;
}

void PersonalDlg::addNameField()
{
    nameField_ = TextField::create("<input name>", ui::kBoldFont, 24);
    nameField_->setColor(kGrey);
    nameField_->setText(player_.name);
    nameField_->setFilter(
        [this](const std::string& typed) { return nameField_->text().size() + typed.size() <= kLongestName; });
    nameField_->setOnBlur({this, &PersonalDlg::onTextFieldDetachWithIME});

    MenuItem* editButton = addPageButton("name_edit.png", ui::corner(221, 318), {this, &PersonalDlg::onEditName});
    ui::setAvailable(editButton, isMe());
    if (isMe())
        editButton->addAt(nameField_, editButton->middle() - Vec2(15, 0));
    else
        ui::add(panel_, nameField_, ui::anchored(anchors::kLeft, {kValueLeft, editButton->y() - 5}));
}

void PersonalDlg::addOwnButtons()
{
    MenuItem* avatar = addPageButton("tab_btn.png", ui::corner(52, 44), {this, &PersonalDlg::onUploadAvatar});
    ui::addCaption(avatar, "UPLOAD AVATAR", {19});

    MenuItem* location = addPageButton("tab_btn.png", ui::corner(263, 44), {this, &PersonalDlg::onUploadLocation});
    ui::addCaption(location, "UPLOAD LOCATION", {19});
    location->setEnabled(false);
}

void PersonalDlg::addVisitorButtons()
{
    const auto addSquare = [this](const char* text, float x, MenuItem::Handler handler = {}) {
        MenuItem* button = addPageButton("btn_square.png", ui::corner(x, 32), std::move(handler));
        ui::addCaption(button, text, {21});
        return button;
    };
    addPageButton("ui/images/like_btn.png", ui::corner(47, 32));
    addSquare("GIVE\nCHIPS", 157);
    addSquare("GIVE\nGIFTS", 267);
    removeFriendButton_ = addSquare("REMOVE\nFRIEND", 377, {this, &PersonalDlg::onRemoveFriend});
    addFriendButton_ = addSquare("ADD\nFRIEND", 377, {this, &PersonalDlg::onAddFriend});
    showFriendship();
}

/// A button without a handler is disabled.
MenuItem* PersonalDlg::addPageButton(const std::string& picture, ui::Spot spot, MenuItem::Handler handler)
{
    MenuItem* button = ui::addButton(pageMenu_, picture, spot, handler);
    button->setEnabled(static_cast<bool>(handler));
    return button;
}

// ---- Records -------------------------------------------------------------------------------------------------------

void PersonalDlg::onRecords()
{
    if (!ready_)
        return;
    openTab(recordsTab_);
    ui::addLabel(ui::addPicture(panel_, "records_title.png", ui::corner(19, 308)), "SLOTS", {24}, ui::corner(51, 33));

    if (recordsState_ == RecordsState::Loaded) {
        addRecordRows();
    } else if (recordsState_ == RecordsState::NotRequested) {
        ready_ = false;
        recordsState_ = RecordsState::Requested;
        CasinoApi::getRecords(player_.playerId, {this, &PersonalDlg::recordsCallback});
        showLoading();
    }
}

void PersonalDlg::recordsCallback(const HttpResponse& response)
{
    ready_ = true;
    hideLoading();
    const JsonReader answer = CasinoApi::readAnswer(response);
    if (!answer.ok())
        return;
    const JsonReader slots = answer["slots"];
    records_ = {slots["spins"], slots["spinsWon"], slots["winnings_s"], slots["biggestWin_s"]};
    recordsState_ = RecordsState::Loaded;
    onRecords();
}

void PersonalDlg::addRecordRows()
{
    const auto addRow = [this](float y, const char* caption, const std::string& value) {
        ui::addLabel(panel_, caption, kRowText, ui::corner(53, y));
        ui::addLabel(panel_, value, kRowText, ui::anchored(anchors::kBottomRight, {460, y}));
    };
    addRow(281, "TOTAL WINNINGS:", "$" + records_.winnings);
    addRow(225, "BIGGEST WIN:", "$" + records_.biggestWin);
    addRow(173, "SPINS WON:", Util::formatNumber(records_.spinsWon));
    addRow(119, "TOTAL SPINS:", Util::formatNumber(records_.spins));
}

// ---- Name and avatar -----------------------------------------------------------------------------------------------

void PersonalDlg::onEditName()
{
    nameField_->focus();
    nameField_->setText("");
}

void PersonalDlg::onTextFieldDetachWithIME()
{
    std::string trimmed = nameField_->text();
    if (Util::trim(trimmed).empty()) {
        nameField_->setText(player_.name);
    } else if (nameField_->text() != player_.name) {
        player_.name = nameField_->text();
        CasinoApi::updateName(player_.name);
    }
}

void PersonalDlg::onUploadAvatar()
{
    if (!isMe())
        return;
    HotSoundUtil::click();
    if (Scene* scene = Director::get().runningScene(); scene && !retaggedScene_) {
        retaggedScene_ = scene;
        tagBeforeGallery_ = scene->tag();
        scene->setTag(kSceneAtGallery);
    }
    PlatformAPI::openGallary(this);
}

void PersonalDlg::onUploadLocation()
{
    if (isMe())
        HotSoundUtil::click();
}

void PersonalDlg::onPickImageSuccess(const std::string& path)
{
    showLoading();
    const DataCenter& me = dataCenter();
    HttpClient::get().send({.type = HttpRequest::Type::PostFile,
                            .url = ZL::url_prefix() + "avatar/upload/playerId/" + Util::urlencode(me.playerId) +
                                   "/token/" + Util::urlencode(me.token),
                            .handler = {this, &PersonalDlg::onHttpRequestCompleted},
                            .uploadField = "pic",
                            .uploadPath = path});
    PlatformAPI::eventLog("SLOTS_UPLOAD_IMAGE");
}

void PersonalDlg::onHttpRequestCompleted(const HttpResponse& response)
{
    hideLoading();
    PlatformAPI::uploadAvatrFinish();
    const JsonReader answer = CasinoApi::readAnswer(response);
    if (!answer.ok())
        return;
    dataCenter().avatar = answer["avatar"].asString();
    if (isMe())
        player_.avatar = dataCenter().avatar;
    CasinoApi::dowloadAvatar(dataCenter().avatar);
}

void PersonalDlg::onAvartaUpdate(Object* avatarId)
{
    const auto* id = dynamic_cast<StringObject*>(avatarId);
    if (id && id->value() == player_.avatar)
        CasinoApi::showAvatar(player_.avatar, avatar_, false);
}

// ---- Friendship ----------------------------------------------------------------------------------------------------

void PersonalDlg::onAddFriend()
{
    HotSoundUtil::click();
    confirm("FRIEND REQUEST", "Request to add friend?", [this] { doAddFriend(); });
}

void PersonalDlg::onRemoveFriend()
{
    HotSoundUtil::click();
    confirm("FRIEND REMOVE", "Are you sure to remove?", [this] { doRemoveFriend(); });
}

void PersonalDlg::doAddFriend()
{
    ready_ = false;
    showFriendship();
    CasinoApi::requestFriend(player_.playerId, {this, &PersonalDlg::addFriendCallback});
}

void PersonalDlg::doRemoveFriend()
{
    ready_ = false;
    showFriendship();
    CasinoApi::removeFriend(player_.playerId, {this, &PersonalDlg::removeFriendCallback});
}

void PersonalDlg::friendshipCallback(const HttpResponse& response, bool isFriend)
{
    const JsonReader answer = CasinoApi::readAnswer(response);
    if (answer.ok()) {
        player_.isFriend = isFriend;
        postNotification("FRIENDS_UPDATE");
    } else if (answer["status"] == "fail") {
        alert(answer["msg"]);
    }
    ready_ = true;
    showFriendship();
}

/// The one of the two buttons that applies, greyed while its answer is awaited.
void PersonalDlg::showFriendship()
{
    if (!addFriendButton_ || !removeFriendButton_)
        return;
    addFriendButton_->setVisible(!player_.isFriend);
    addFriendButton_->setEnabled(ready_);
    removeFriendButton_->setVisible(player_.isFriend);
    removeFriendButton_->setEnabled(ready_);
}
