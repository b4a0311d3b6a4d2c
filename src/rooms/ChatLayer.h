#pragma once

#include "engine/Layer.h"
#include "engine/TableView.h"
#include "rooms/RoomRecords.h"

namespace engine {
class EditBox;
}

class ChatLayerDelegate {
public:
    virtual void onChatButtonTap(const std::string& text) = 0;

protected:
    ~ChatLayerDelegate() = default;
};

/// The room's talk so far, over a box in which the player types one line. It hands that line to its delegate, which is
/// its parent, and removes itself.
class ChatLayer : public engine::Layer, public engine::TableSource {
public:
    static ChatLayer* create(ChatLayerDelegate* delegate, std::vector<Message> messages, const PlayerId& ownUid);
    ChatLayer(ChatLayerDelegate* delegate, std::vector<Message> messages, const PlayerId& ownUid);

    /// Shows these lines in place of the earlier ones, from the top.
    void reloadData(std::vector<Message> newMessages);
    void menuOK();
    void menuCancel();

    void onExit() override { delegate = nullptr; }
    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    engine::Color nameColorOf(const Message& message) const;

    ChatLayerDelegate* delegate;
    std::vector<Message> messages;
    PlayerId ownUid_;
    engine::EditBox* editBox_;
    engine::TableView* table_;
};
