#pragma once

#include "ui/CCLayerDialog.h"
#include "ui/PopupPanel.h"

#include <functional>

/// What the OK button of the error box does.
enum class ZLWaitingOkStatus {
    Quit = 0,          ///< saves the player record and ends the game
    Update = 1,        ///< opens the app update; the box stays and can be skipped
    UpdateAndQuit = 2, ///< both
    Close = 3,
    Callback = 4, ///< runs the OK call-back once; the box stays
};

/// A dark veil with a spinner, which on demand turns into the error box: every screen's reaction to a failed request,
/// and the carrier of the sign-in's refusals. The setters are for a box that `showNetError` has built.
class ZLWaitingDialog : public CCLayerDialog {
public:
    static ZLWaitingDialog* create() { return engine::make<ZLWaitingDialog>(); }
    /// Adds a new one to `parent` as the network-error box, whose OK ends the game.
    static ZLWaitingDialog* showNetErrorOn(engine::Node* parent, int z = 0);

    bool init() override;

    /// Shows the veil without the box.
    void showWait();
    /// Puts the box on the veil, but does not show the dialog itself.
    void showNetError();
    bool isShowError() const;
    /// Hides the dialog and runs the close call-back, once.
    void close();

    void setTitle(const std::string& text);
    void setOkString(const std::string& text);
    void setContent(const std::string& text, ZLWaitingOkStatus status);
    void setCloseFunc(std::function<void()> callback) { closeFunc = std::move(callback); }
    /// Also makes OK run it.
    void setOkFunc(std::function<void()> callback);

private:
    void buildBox();
    void onOk();

    PopupPanel* errorBox = nullptr;
    PopupPanel::TextButton okButton;
    engine::MenuItem* skipButton = nullptr;
    engine::MenuItem* closeButton = nullptr;
    engine::Label* contentLabel = nullptr;
    engine::BitmapLabel* titleLabel = nullptr;
    ZLWaitingOkStatus okStatus = ZLWaitingOkStatus::Quit;
    std::function<void()> closeFunc;
    std::function<void()> okFunc;
};
