/*
 * Builds the popups around fetching a machine's pack: the question beforehand, the progress while
 * it runs and the two notices of failure. Each lays itself out in `init` on a `PopupPanel`. The
 * question reports a yes to its delegate, and the progress popup is driven from outside through
 * `setDownloadInfo`, which works out the percentage and passes it to `setProgress`.
 */
#include "lobby/DownloadDialogs.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressBar.h"
#include "ui/PopupPanel.h"

using namespace engine;

namespace {

constexpr float kButtonY = 100;

// The limits themselves stay in the smaller unit: 1024 gives "1024", 1536 gives "1.5K", and
// exactly 1048576 gives "1024.0K".
std::string formatBytes(int bytes)
{
    constexpr double kKilo = 1024;
    constexpr double kMega = kKilo * kKilo;
    if (bytes > kMega)
        return format("%.1fM", bytes / kMega);
    return bytes > kKilo ? format("%.1fK", bytes / kKilo) : format("%d", bytes);
}

void buildFailureNotice(CCLayerDialog* dialog, const std::string& message)
{
    auto* panel = PopupPanel::addTo(dialog);
    panel->addTitle("DOWNLOAD FAILED");
    panel->addMessage(message, 230);
    panel->addTextButton("OK", {panel->middle().x, kButtonY}, {dialog, &CCLayerDialog::dismiss});
}

} // namespace

ConfirmDownloadDialog* ConfirmDownloadDialog::create(ConfirmDownloadDialogDelegate* delegate, int gameId)
{
    return make<ConfirmDownloadDialog>(delegate, gameId);
}

bool ConfirmDownloadDialog::init()
{
    auto* panel = PopupPanel::addTo(this);
    panel->addTitle("DOWNLOAD REQUEST");
    panel->addMessage("Would you like to download this slots game resource now?", 250);
    auto* ok = panel->addButton("tab_btn.png", {panel->middle().x, kButtonY}, {this, &ConfirmDownloadDialog::onOk});
    ui::addCaption(ok, "OK", {28}, {0, -2});
    panel->addCloseButton({this, &ConfirmDownloadDialog::dismiss});
    return true;
}

void ConfirmDownloadDialog::onOk()
{
    // The delegate is not owned and may be null. The close button goes straight to `dismiss`, so a
    // refusal is not reported.
    if (asker_)
        asker_->onConfirmDownload(gameId_);
    dismiss();
}

bool DownloadDialog::init()
{
    auto* panel = PopupPanel::addTo(this);
    const float x = panel->middle().x;
    panel->addTitle("DOWNLOAD");
    percentLabel_ = ui::addLabel(panel, "0 %", {60}, {x, 270});
    ui::addPicture(panel, "ui/images/download_progress_bg.png", {x, 140});
    bar_ = ui::addProgressBar(panel, "ui/images/download_progress.png", {x, 140});
    sizeLabel_ = ui::addLabel(panel, "0 / 0", {30}, {x, 90});
    return true;
}

void DownloadDialog::setDownloadInfo(int received, int total)
{
    // Also keeps the division below from dividing by zero.
    if (total <= 0)
        return;
    // The product is taken in 64 bits because 30,000,000 bytes times 100 would already overflow an
    // `int`. The division rounds down: 1536 of 4096 shows "37 %" and "1.5K / 4.0K".
    setProgress(static_cast<int>(std::int64_t{received} * 100 / total));
    sizeLabel_->setText(formatBytes(received) + " / " + formatBytes(total));
}

void DownloadDialog::setProgress(int percent)
{
    // The labels and the bar exist once `init` has run. The value is not clamped here, so callers
    // keep it within 0 to 100.
    percentLabel_->setText(format("%d %%", percent));
    bar_->setPercent(static_cast<float>(percent));
}

bool SpaceNotEnoughDialog::init()
{
    buildFailureNotice(this, "Sorry, there is not enough storage space, please clean the storage and try it again.");
    return true;
}

bool DownloadFailedDialog::init()
{
    buildFailureNotice(this, "Failed to download the resource files. Please try it again.");
    return true;
}
