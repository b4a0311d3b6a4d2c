#include "lobby/social/MessageDlg.h"

#include "core/CasinoApi.h"
#include "engine/Label.h"

using namespace engine;

namespace {

constexpr Size kRowSize{640, 69};

class MessageCell : public TableCell {
public:
    bool init() override
    {
        background_ = ui::add(this, Sprite::create(), ui::anchored(anchors::kBottomLeft, {0, 0}));
        ui::addPicture(this, "msg_dot.png", ui::anchored(anchors::kLeft, {34, 34}));
        text_ = ui::addLabel(this, "", {22}, ui::anchored(anchors::kLeft, {64, 34}));
        return true;
    }

    void showMessage(const MessageInfo& message, int row)
    {
        background_->setPicture(rowPicture(row));
        background_->stretchTo(kRowSize);
        text_->setText(message.msg);
    }

private:
    Sprite* background_ = nullptr;
    Label* text_ = nullptr;
};

MessageInfo readMessage(const JsonReader& message)
{
    return {message["fromId"], message["fromName"], message["msg"], message["creatAt"]};
}

} // namespace

bool MessageDlg::init()
{
    if (!initWithTitle("pop_message.png"))
        return false;
    emptyNotice_ = ui::addLabel(background, "No Message", {30, {168, 168, 168}}, {342, 245});
    emptyNotice_->setVisible(false);
    showLoading();
    CasinoApi::getMessages({this, &MessageDlg::messagesCallback});
    return true;
}

void MessageDlg::messagesCallback(const HttpResponse& response)
{
    hideLoading();
    const JsonReader answer = CasinoApi::readAnswer(response);
    if (!answer.ok())
        return;
    messages_ = answer["messages"].map(readMessage);
    emptyNotice_->setVisible(messages_.empty());
    if (!messages_.empty())
        enableTouch(background->addAt(TableView::create(this, {640, 350}), {26, 40}));
}

int MessageDlg::numberOfCellsInTableView(TableView*)
{
    return static_cast<int>(messages_.size());
}

Size MessageDlg::cellSizeForTable(TableView*)
{
    return kRowSize;
}

TableCell* MessageDlg::tableCellAtIndex(TableView* table, int index)
{
    auto* cell = table->dequeueCell<MessageCell>();
    if (!cell)
        cell = make<MessageCell>();
    cell->showMessage(messages_[index], index);
    return cell;
}
