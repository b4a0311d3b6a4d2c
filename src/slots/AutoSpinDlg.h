#pragma once

#include "ui/CCLayerDialog.h"

/// The column of buttons in which the player picks how many automatic spins to run. A touch anywhere closes it.
class AutoSpinDlg : public CCLayerDialog {
public:
    static AutoSpinDlg* create() { return engine::make<AutoSpinDlg>(); }
    bool init() override;

    /// Called with the number of spins, if the player picks one.
    void setCallback(std::function<void(int count)> callback) { callback_ = std::move(callback); }

private:
    void onTimesChoose(int count);
    void onBackgroundClick() { dismissAndRemove(); }

    std::function<void(int)> callback_;
};
