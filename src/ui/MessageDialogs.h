#pragma once

#include "ui/CCLayerDialog.h"
#include "ui/PopupPanel.h"

#include <functional>

/// What a box says until it is given a title and a text of its own.
inline constexpr const char* kErrorTitle = "ERROR!";
inline constexpr const char* kNetworkErrorText =
    "Unable to reach game server.Please check your connection and try again.";

/// A box with a title, a text and an OK button, which removes it and then runs the call-back.
class ZLAlertDlg : public CCLayerDialog {
public:
    static ZLAlertDlg* create() { return engine::make<ZLAlertDlg>(); }

    bool init() override;

    void setTitle(const std::string& text);
    void setContent(const std::string& text);
    void setOkString(const std::string& text);
    void setOkFunc(std::function<void()> callback) { okFunc = std::move(callback); }

protected:
    static constexpr float kButtonY = 100;

    void removeAndRun(std::function<void()>& callback);

    PopupPanel* box = nullptr;
    PopupPanel::TextButton okButton;

private:
    void onOk() { removeAndRun(okFunc); }

    engine::BitmapLabel* titleLabel = nullptr;
    engine::Label* contentLabel = nullptr;
    std::function<void()> okFunc;
};

/// The same box with a second button and a close button, which share a call-back. It can also count down on its OK
/// button and then go by itself, without either call-back.
class ZLConfirmDlg : public ZLAlertDlg {
public:
    static ZLConfirmDlg* create() { return engine::make<ZLConfirmDlg>(); }

    bool init() override;

    void setCancelString(const std::string& text);
    void setCloseFunc(std::function<void()> callback) { closeFunc = std::move(callback); }
    /// Leaves the close button in place.
    void onlyShowOk();
    /// The count begins when the box enters the screen.
    void setDuration(int seconds) { duration = seconds; }
    void close() { removeAndRun(closeFunc); }

    void onEnter() override;
    void update(float seconds) override;

private:
    PopupPanel::TextButton cancelButton;
    std::function<void()> closeFunc;
    int duration = 0;
    std::int64_t deadline = 0; ///< on the server's clock
};
