#pragma once

#include "engine/HttpClient.h"
#include "engine/TableView.h"
#include "lobby/social/SocialDialog.h"

/// One message of the player's mailbox.
struct MessageInfo {
    std::int64_t fromId = 0;
    std::string fromName;
    std::string msg;
    int creatAt = 0;
};

/// Lists the texts of the player's messages, which it fetches once when it is created.
class MessageDlg : public SocialDialog, public engine::TableSource {
public:
    static MessageDlg* create() { return engine::make<MessageDlg>(); }

    bool init() override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    void messagesCallback(const engine::HttpResponse& response);

    engine::Label* emptyNotice_ = nullptr;
    std::vector<MessageInfo> messages_;
};
