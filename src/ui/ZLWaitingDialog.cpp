/*
 * Shows a veil with a spinner and, when asked, an error box over it. The box is built on the first
 * `showNetError` and from then on only hidden and shown, so title, text and button changes made
 * before that have no effect. `okStatus` links the setters to the OK button: `setContent` and
 * `setOkFunc` write it and `onOk` acts on it.
 */
#include "ui/ZLWaitingDialog.h"

#include "core/DataCenter.h"
#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "ui/MessageDialogs.h"

using namespace engine;

namespace {

constexpr int kVeilTag = 666;
constexpr Vec2 kLeftButton{232, 100};
constexpr Vec2 kRightButton{486, 100};

void saveAndQuit()
{
    dataCenter().saveData();
    Util::gameExit();
}

void runOnce(std::function<void()>& stored)
{
    // Taken out before the call, so the call-back may store a new one without losing it, and a
    // second press runs nothing.
    if (const auto callback = std::exchange(stored, nullptr))
        callback();
}

} // namespace

ZLWaitingDialog* ZLWaitingDialog::showNetErrorOn(Node* parent, int z)
{
    auto* dialog = open(parent, create(), z);
    dialog->showNetError();
    return dialog;
}

bool ZLWaitingDialog::init()
{
    ui::addBackdrop(this, "ui/images/black_p.png")->setTag(kVeilTag);
    ui::addSpinner(this, "ui/images/loading1.png", windowCenter());
    return true;
}

void ZLWaitingDialog::showWait()
{
    show();
    if (errorBox) {
        errorBox->setVisible(false);
        // The button lives in the dialog's menu and stays visible when the panel is hidden, so it
        // is switched off separately.
        ui::setAvailable(okButton.item, false);
    }
}

void ZLWaitingDialog::showNetError()
{
    if (!errorBox)
        buildBox();
    errorBox->setVisible(true);
    ui::setAvailable(okButton.item, true);
}

void ZLWaitingDialog::buildBox()
{
    errorBox = PopupPanel::addTo(this);
    closeButton = errorBox->addCloseButton({this, &ZLWaitingDialog::close});
    titleLabel = errorBox->addTitle(kErrorTitle);
    okButton = errorBox->addTextButton("OK", kLeftButton, {this, &ZLWaitingDialog::onOk});
    skipButton = errorBox->addTextButton("Skip", kRightButton, {this, &ZLWaitingDialog::close}).item;
    contentLabel = errorBox->addMessage("", 230);
    // Comes last, since it needs the label and all three buttons.
    setContent(kNetworkErrorText, ZLWaitingOkStatus::Quit);
}

bool ZLWaitingDialog::isShowError() const
{
    return errorBox && errorBox->isVisible();
}

void ZLWaitingDialog::setTitle(const std::string& text)
{
    if (errorBox)
        titleLabel->setText(text);
}

void ZLWaitingDialog::setOkString(const std::string& text)
{
    if (errorBox)
        okButton.label->setText(text);
}

void ZLWaitingDialog::setContent(const std::string& text, ZLWaitingOkStatus status)
{
    if (!errorBox)
        return;
    contentLabel->setText(text);
    okStatus = status;
    // The buttons keep the arrangement of the previous status.
    if (status == ZLWaitingOkStatus::Callback)
        return;
    // Only `Update` leaves a way past the box. Every other status that gets here has OK alone,
    // centred in the panel.
    const bool skippable = status == ZLWaitingOkStatus::Update;
    ui::setAvailable(closeButton, skippable);
    ui::setAvailable(skipButton, skippable);
    errorBox->placeButton(okButton.item, skippable ? kLeftButton : Vec2(errorBox->middle().x, kLeftButton.y));
}

void ZLWaitingDialog::setOkFunc(std::function<void()> callback)
{
    okFunc = std::move(callback);
    // Call this after `showNetError`: building the box sets the status back to `Quit`.
    okStatus = ZLWaitingOkStatus::Callback;
}

void ZLWaitingDialog::close()
{
    dismiss();
    runOnce(closeFunc);
}

void ZLWaitingDialog::onOk()
{
    switch (okStatus) {
    case ZLWaitingOkStatus::Quit: return saveAndQuit();
    case ZLWaitingOkStatus::Update: return PlatformAPI::showUpdate();
    // The update has to be opened first, as the second call ends the game.
    case ZLWaitingOkStatus::UpdateAndQuit: PlatformAPI::showUpdate(); return saveAndQuit();
    case ZLWaitingOkStatus::Close: return dismissAndRemove();
    case ZLWaitingOkStatus::Callback: return runOnce(okFunc);
    }
}
