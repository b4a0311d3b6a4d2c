#pragma once

#include "ui/CCLayerDialog.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The popup that announces a prize: the coins won in the reward centre, or the tickets that came with the timed bonus.
class WinCreditsrDlg : public CCLayerDialog {
public:
    static WinCreditsrDlg* create() { return engine::make<WinCreditsrDlg>(); }

    bool init() override;
    /// With a fanfare.
    void animShow() override;

    void setCredits(std::int64_t amount);
    void setTickets(int count);

private:
    engine::Label* amountLabel_ = nullptr;
    engine::Sprite* icon_ = nullptr;
};
