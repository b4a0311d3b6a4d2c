#pragma once

#include "ui/CCLayerDialog.h"

namespace tollvane::slots {

/// Asks whether the player really wants to change the bet and give up what the machine holds for the present one. The
/// machine keeps it for the next time.
class ChangeBetDialog : public CCLayerDialog {
public:
    struct Layout {
        std::string panel;
        engine::Vec2 centre;
        std::string words; ///< a picture of the question, unless the panel shows it
        engine::Vec2 yes;  ///< on the panel
        engine::Vec2 no;
        float openingTime = 0; ///< it waits this long, and takes as long again to grow
    };

    static ChangeBetDialog* create(const Layout& layout) { return engine::make<ChangeBetDialog>(layout); }

    using CCLayerDialog::init;
    bool init(const Layout& layout);

    /// Opens the dialog. Only the first answer counts.
    void ask(std::function<void()> onYes);

private:
    void onChangeBetOK();
    void onChangeBetCancel();

    float openingTime_ = 0;
    std::function<void()> onYes_; ///< empty once the question has been answered
};

} // namespace tollvane::slots
