#pragma once

#include "ui/CCLayerDialog.h"

namespace engine {
class Label;
class ProgressBar;
} // namespace engine

/// Hears that the player has agreed to a download.
class ConfirmDownloadDialogDelegate {
public:
    virtual void onConfirmDownload(int gameId) = 0;

protected:
    ~ConfirmDownloadDialogDelegate() = default;
};

/// Asks whether to download a machine's pack. The delegate is the lobby that owns it.
class ConfirmDownloadDialog : public CCLayerDialog {
public:
    static ConfirmDownloadDialog* create(ConfirmDownloadDialogDelegate* delegate, int gameId);
    ConfirmDownloadDialog(ConfirmDownloadDialogDelegate* delegate, int gameId) : asker_(delegate), gameId_(gameId) {}

    bool init() override;

private:
    void onOk();

    ConfirmDownloadDialogDelegate* asker_;
    int gameId_;
};

/// Shows how far a download has come. It has no button: the lobby dismisses it when the download ends.
class DownloadDialog : public CCLayerDialog {
public:
    static DownloadDialog* create() { return engine::make<DownloadDialog>(); }

    bool init() override;

    /// In bytes. A total that is not known changes nothing.
    void setDownloadInfo(int received, int total);
    void setProgress(int percent);
    void setGameID(int gameId) { gameId_ = gameId; }
    int getGameID() const { return gameId_; }

private:
    engine::Label* percentLabel_ = nullptr;
    engine::Label* sizeLabel_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    int gameId_ = 0;
};

/// Says that the device has no room for a pack.
class SpaceNotEnoughDialog : public CCLayerDialog {
public:
    static SpaceNotEnoughDialog* create() { return engine::make<SpaceNotEnoughDialog>(); }

    bool init() override;
};

/// Says that a download has failed.
class DownloadFailedDialog : public CCLayerDialog {
public:
    static DownloadFailedDialog* create() { return engine::make<DownloadFailedDialog>(); }

    bool init() override;
};
