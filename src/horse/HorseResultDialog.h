#pragma once

#include "horse/HorseDataCenter.h"
#include "ui/CCLayerDialog.h"

/// The first two of a race and their prizes, on a panel that gallops in from the right and, after OK, out to the left.
class HorseResultDialog : public CCLayerDialog {
public:
    static HorseResultDialog* create(const std::vector<RacingUserInfo>& results, std::function<void()> onClose)
    {
        return engine::make<HorseResultDialog>(results, std::move(onClose));
    }

    using CCLayerDialog::init;
    virtual bool init(const std::vector<RacingUserInfo>& results, std::function<void()> onClose);
    void animShow() override;
    void onExit() override;

private:
    void addWinner(const RacingUserInfo& winner, const char* mark, float y);
    void onOKAction(engine::MenuItem* button);
    void onPreDismiss();

    engine::Node* panel_ = nullptr;
    std::function<void()> onClose_;
};
