#pragma once

#include "ui/CCLayerDialog.h"
#include "ui/PopupPanel.h"

#include <functional>

class ZLAlertDlg;

/// What the profile, friends, messages, invitation and reward popups share: the usual panel under a title picture, a
/// close button that removes the dialog, and the boxes that they open on top of themselves.
class SocialDialog : public CCLayerDialog {
protected:
    /// The first step of a subclass's `init`.
    bool initWithTitle(const std::string& titlePicture);

    /// A further menu, at the origin of `parent`, that takes the dialog's touches.
    engine::Menu* addOwnMenu(engine::Node* parent);
    /// A box with OK and CANCEL.
    void confirm(const std::string& title, const std::string& question, std::function<void()> onOk);
    ZLAlertDlg* alert(const std::string& text);

    PopupPanel* background = nullptr;
};

/// The background of a list's rows, which alternates; an even row gets the second of the two.
const char* rowPicture(int row);
