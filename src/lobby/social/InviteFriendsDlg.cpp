#include "lobby/social/InviteFriendsDlg.h"

#include "core/DataCenter.h"
#include "core/PlatformAPI.h"
#include "engine/Label.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Size kRowSize{640, 62};
constexpr const char* kPermissionText = "This application does not have permission \nto access your contact,You can "
                                        "enable it \nin the settings → privacy settings";

class EmailCell : public TableCell {
public:
    static EmailCell* create() { return make<EmailCell>(); }

    bool init() override
    {
        background_ = ui::add(this, Sprite::create(), ui::anchored(anchors::kBottomLeft, {0, 0}));
        address_ = ui::addLabel(this, "--", {22}, ui::anchored(anchors::kLeft, {20, kRowSize.height / 2}));
        check_ = addAt(Sprite::create(), {kRowSize.width - 50, kRowSize.height / 2});
        return true;
    }

    void setEmail(const std::string& address) { address_->setText(address); }
    void setChoose(bool chosen) { check_->setPicture(chosen ? "ui/images/select.png" : "ui/images/unselect.png"); }

    /// This list starts with the other background.
    void setIndex(int row)
    {
        background_->setPicture(rowPicture(row + 1));
        background_->stretchTo(kRowSize);
    }

private:
    Sprite* background_ = nullptr;
    Label* address_ = nullptr;
    Sprite* check_ = nullptr;
};

} // namespace

bool InviteFriendsDlg::init()
{
    if (!initWithTitle("ui/images/pop_select_email.png"))
        return false;

    ui::addLabel(background, "Select All:", {30}, {120, 72});
    selectAllButton_ = SpriteMenuItem::create(Sprite::create("btn_off.png"), Sprite::create("btn_on.png"),
                                              {this, &InviteFriendsDlg::onSelectAllAction});
    addMenuItem(selectAllButton_);
    background->placeButton(selectAllButton_, ui::corner(220, 52));
    table_ = background->addAt(TableView::create(this, {640, 280}), {26, 116});
    enableTouch(table_);
    permissionText_ = ui::addLabel(background, kPermissionText, {30, {168, 168, 168}}, {342, 245});
    permissionText_->setVisible(!PlatformAPI::canGetEmails());
    background->addButton("ui/images/invite_now.png", ui::corner(460, 50), {this, &InviteFriendsDlg::onInviteFriends});

    showChoices(true);
    observer_.observe("GET_USER_EMAIL_FINISH", this, &InviteFriendsDlg::onGetEmailsFinished);
    PlatformAPI::getEmails();
    if (PlatformAPI::canGetEmails())
        takeAddresses();
    return true;
}

void InviteFriendsDlg::onExit()
{
    observer_.stopAll();
    SocialDialog::onExit();
}

void InviteFriendsDlg::onGetEmailsFinished()
{
    permissionText_->setVisible(false);
    addressesArrived_ = true;
}

void InviteFriendsDlg::draw(Renderer& renderer, const Transform& world)
{
    SocialDialog::draw(renderer, world);
    if (std::exchange(addressesArrived_, false))
        takeAddresses();
}

void InviteFriendsDlg::takeAddresses()
{
    contacts_.clear();
    for (const std::string& address : dataCenter().emails)
        contacts_.push_back({address});
    showChoices(true);
}

void InviteFriendsDlg::onSelectAllAction()
{
    for (Contact& contact : contacts_)
        contact.chosen = !allChosen_;
    showChoices(!allChosen_);
}

void InviteFriendsDlg::tableCellTouched(TableView*, TableCell* cell)
{
    Contact& contact = contacts_[cell->index()];
    contact.chosen = !contact.chosen;
    showChoices(std::ranges::all_of(contacts_, &Contact::chosen));
}

void InviteFriendsDlg::showChoices(bool allChosen)
{
    allChosen_ = allChosen;
    selectAllButton_->setSelected(allChosen);
    table_->reloadData();
}

void InviteFriendsDlg::onInviteFriends()
{
    std::vector<std::string> addresses;
    for (const Contact& contact : contacts_) {
        if (contact.chosen)
            addresses.push_back(contact.address);
    }
    PlatformAPI::sendInviteCodeEmail(dataCenter().invite_code, addresses);
}

int InviteFriendsDlg::numberOfCellsInTableView(TableView*)
{
    return static_cast<int>(contacts_.size());
}

Size InviteFriendsDlg::cellSizeForTable(TableView*)
{
    return kRowSize;
}

TableCell* InviteFriendsDlg::tableCellAtIndex(TableView* table, int index)
{
    auto* cell = table->dequeueCell<EmailCell>();
    if (!cell)
        cell = EmailCell::create();
    cell->setEmail(contacts_[index].address);
    cell->setChoose(contacts_[index].chosen);
    cell->setIndex(index);
    return cell;
}
