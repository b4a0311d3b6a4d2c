/*
 * Fills the two message boxes and removes them again. `init` builds the panel and its labels, so
 * the text setters need it to have run; the confirm box builds on the alert box and rearranges it.
 * Buttons end in `removeAndRun`, the countdown in a plain removal.
 */
#include "ui/MessageDialogs.h"

#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"

using namespace engine;

bool ZLAlertDlg::init()
{
    box = PopupPanel::addTo(this);
    titleLabel = box->addTitle(kErrorTitle);
    okButton = box->addTextButton("OK", {346, kButtonY}, {this, &ZLAlertDlg::onOk});
    contentLabel = box->addMessage(kNetworkErrorText, 254);
    return true;
}

void ZLAlertDlg::setTitle(const std::string& text)
{
    titleLabel->setText(text);
}

void ZLAlertDlg::setContent(const std::string& text)
{
    contentLabel->setText(text);
}

void ZLAlertDlg::setOkString(const std::string& text)
{
    okButton.label->setText(text);
}

void ZLAlertDlg::removeAndRun(std::function<void()>& callback)
{
    // Removal may drop the last other reference, and `callback` is a member of this dialog.
    const Ref<ZLAlertDlg> alive = this;
    dismissAndRemove();
    // Emptied before it runs, so a second press finds nothing to call.
    if (const auto once = std::exchange(callback, nullptr))
        once();
}

bool ZLConfirmDlg::init()
{
    ZLAlertDlg::init();
    box->placeButton(okButton.item, {232, kButtonY});
    box->addCloseButton({this, &ZLConfirmDlg::close});
    cancelButton = box->addTextButton("Skip", {486, kButtonY}, {this, &ZLConfirmDlg::close});
    return true;
}

void ZLConfirmDlg::setCancelString(const std::string& text)
{
    cancelButton.label->setText(text);
}

void ZLConfirmDlg::onlyShowOk()
{
    ui::setAvailable(cancelButton.item, false);
    box->placeButton(okButton.item, {box->middle().x, kButtonY});
}

void ZLConfirmDlg::onEnter()
{
    if (duration <= 0)
        return;
    // A fixed end time keeps slow frames from stretching the count. With 5 seconds the button
    // shows 5 down to 1, and at 0 the box goes.
    deadline = std::int64_t{Util::timeNow()} + duration;
    startUpdates();
}

void ZLConfirmDlg::update(float)
{
    if (const std::int64_t left = deadline - Util::timeNow(); left > 0)
        setOkString(Util::int2Str(left));
    else
        dismissAndRemove();
}
