#pragma once

#include "engine/Notifications.h"
#include "ui/CCLayerDialog.h"

/// The popup of the first-purchase offer, which `Util::showFirstPaymentDialog` shows now and then. Any purchase made
/// while it is open closes both it and the offer.
class FirstPaymentDlg : public CCLayerDialog {
public:
    static FirstPaymentDlg* create() { return engine::make<FirstPaymentDlg>(); }

    bool init() override;
    void onExit() override;

private:
    void buyCallback();
    void onPayment();

    engine::NotificationObserver observer_;
};
