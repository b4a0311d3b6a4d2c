#pragma once

#include "engine/Notifications.h"
#include "engine/TableView.h"
#include "lobby/social/SocialDialog.h"

/// Lists the device's e-mail addresses with a check box each, and hands the chosen ones, with the player's invitation
/// code, to the Java part.
class InviteFriendsDlg : public SocialDialog, public engine::TableSource {
public:
    static InviteFriendsDlg* create() { return engine::make<InviteFriendsDlg>(); }

    bool init() override;
    void onExit() override;
    void draw(engine::Renderer& renderer, const engine::Transform& world) override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

private:
    struct Contact {
        std::string address;
        bool chosen = true;
    };

    void takeAddresses();
    void onGetEmailsFinished();
    void onSelectAllAction();
    void showChoices(bool allChosen);
    void onInviteFriends();

    std::vector<Contact> contacts_;
    bool allChosen_ = true;
    /// New addresses wait in the player record for the next draw.
    bool addressesArrived_ = false;

    engine::MenuItem* selectAllButton_ = nullptr;
    engine::TableView* table_ = nullptr;
    engine::Label* permissionText_ = nullptr;
    engine::NotificationObserver observer_;
};
