/*
 * Shows the messages in a table and hands a typed line to the delegate. The table asks this layer
 * for the count, the size and the rows, so the vector has to be replaced before the table is
 * reloaded. The edit box's return and the OK button both end in menuOK, which passes the text on
 * and then closes through menuCancel.
 */
#include "rooms/ChatLayer.h"

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/SpriteFrame.h"
#include "rooms/RoomLayout.h"
#include "ui/CCLayerDialog.h"
#include "ui/Layout.h"

#include <array>

using namespace engine;

namespace {

constexpr int kLongestLine = 60;
constexpr Size kRowSize{800, 50};
constexpr float kRowFontSize = 25;
constexpr int kNameTag = 10;
constexpr int kTextTag = 11;

constexpr Color kOwnColor{247, 171, 0};
constexpr auto kSeatColors = std::to_array<Color>(
    {{229, 126, 35}, {219, 63, 54}, {70, 74, 242}, {48, 233, 245}, {215, 11, 253}, {255, 65, 221}, {70, 74, 242}});

TableCell* createRow()
{
    auto* row = TableCell::create();
    for (const int tag : {kNameTag, kTextTag}) {
        auto* label = row->add(Label::create("", ui::kPlainFont, kRowFontSize), 0, tag);
        label->setAnchor(anchors::kBottomLeft);
        label->setAlignment(Align::Left);
    }
    return row;
}

} // namespace

ChatLayer* ChatLayer::create(ChatLayerDelegate* delegate, std::vector<Message> messages, const PlayerId& ownUid)
{
    return make<ChatLayer>(delegate, std::move(messages), ownUid);
}

// In the body `messages` means the parameter, which has been moved from by then; the member is
// this->messages.
ChatLayer::ChatLayer(ChatLayerDelegate* delegate, std::vector<Message> messages, const PlayerId& ownUid)
    : delegate(delegate), messages(std::move(messages)), ownUid_(ownUid)
{
    loadSheet(kSocialSheet);
    add(createVeil(200));
    auto* dialog = add(CCLayerDialog::create());

    editBox_ = dialog->addAt(EditBox::create({730, 73}, "img_edit_box.png", ui::kPlainFont, 30), {381, 36.5});
    editBox_->setMaxLength(kLongestLine);
    editBox_->setOnReturn({this, &ChatLayer::menuOK});
    dialog->enableTouch(editBox_);

    table_ = dialog->addAt(TableView::create(this, {kRowSize.width, 500}, TableView::Fill::BottomUp), {50, 100});
    dialog->enableTouch(table_);

    ui::addButton(dialog->menu(), "pop_close.png", ui::anchored(anchors::kTopRight, {960, 610}),
                  {this, &ChatLayer::menuCancel});
    ui::addButton(dialog->menu(), "btn_chat_ok.png", ui::anchored(anchors::kRight, {960, 39.5}),
                  {this, &ChatLayer::menuOK});
}

void ChatLayer::reloadData(std::vector<Message> newMessages)
{
    messages = std::move(newMessages);
    table_->reloadData();
    table_->scrollToTop();
}

void ChatLayer::menuOK()
{
    // onExit clears the delegate, so a line entered after that reaches nobody.
    if (delegate)
        delegate->onChatButtonTap(editBox_->text());
    // A second call before the layer closes then hands over an empty text, not the same line
    // again.
    editBox_->setText("");
    after(0, &ChatLayer::menuCancel);
}

void ChatLayer::menuCancel()
{
    editBox_->blur();
    removeFromParent();
}

int ChatLayer::numberOfCellsInTableView(TableView*)
{
    return static_cast<int>(messages.size());
}

Size ChatLayer::cellSizeForTable(TableView*)
{
    return kRowSize;
}

TableCell* ChatLayer::tableCellAtIndex(TableView* table, int index)
{
    // A reused row still has another message's texts and colours, so all of them are set again
    // below.
    TableCell* row = table->dequeueCell();
    if (!row)
        row = createRow();
    // Index 0 is the newest message: of three, it reads messages[2], and index 2 reads
    // messages[0].
    const Message& message = messages[messages.size() - 1 - index];

    auto* name = row->childByTag<Label>(kNameTag);
    name->setText(message.nick + ": ");
    name->setColor(nameColorOf(message));

    auto* text = row->childByTag<Label>(kTextTag);
    text->setText(message.txt);
    // The name's text has to be set by now, as the box takes what its width leaves: 780 beside a
    // name of 120.
    text->setBox({std::max(1.0f, 900 - name->width()), kRowSize.height});
    // Puts the tops of both labels level: a text 50 high beside a name 30 high goes to y -20.
    text->setPosition(name->width(), name->height() - text->height());
    text->setColor(message.fromSystem ? colors::kGreen : colors::kWhite);
    return row;
}

Color ChatLayer::nameColorOf(const Message& message) const
{
    // Comes first, so the player's own uid wins over fromSystem.
    if (message.uid.isSamePlayer(ownUid_))
        return kOwnColor;
    if (message.fromSystem)
        return colors::kGreen;
    return entryAt(kSeatColors, message.sid, colors::kWhite);
}
