#pragma once

#include "engine/Layer.h"
#include "engine/Notifications.h"

class CCLayerDialog;
class JsonReader;

/// The layer over which the server's notices appear: a message, or the picture of a big event. The scripts fetch them
/// when it asks, and post the reply as "ALERTS_UPDATE". It is the base of the lobby.
class ZLAlertLayer : public engine::Layer {
public:
    static ZLAlertLayer* create() { return engine::make<ZLAlertLayer>(); }

    void getAlert();
    /// Asks only when the server's poll interval has passed since both the last request and the last reply.
    void intervalGetAlert();
    void intervalUpdate(float /*seconds*/) { intervalGetAlert(); }
    virtual void onAlertsUpdate(engine::Object* reply);

    void showLoading();
    void hideLoading();

    void onEnter() override;
    void onExit() override;

protected:
    /// Whatever is observed through it ends when the layer leaves the screen.
    engine::NotificationObserver observer_;

private:
    void showAlert(const JsonReader& alert);

    engine::Weak<CCLayerDialog> alertLoading;
};
