#pragma once

#include "engine/Layer.h"

#include <vector>

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

/// Is told at the end of each touch on a dialog whether it went to the dialog's menu, before any button fires.
class MLayerDialogDelegate {
public:
    virtual void menuTapped() = 0;
    virtual void otherTapped() = 0;

protected:
    ~MLayerDialogDelegate() = default;
};

/// The base of every popup, and by itself an empty modal layer. It claims every touch and hands it to its own menu and
/// to the nodes registered with `enableTouch`; the dialog made last is served first. Its parent owns it.
class CCLayerDialog : public engine::Layer {
public:
    static CCLayerDialog* create() { return engine::make<CCLayerDialog>(); }
    /// An empty modal layer that takes every touch which no dialog takes: it is served after every dialog, whenever
    /// that was made, and before the scene's own buttons. What shows nothing must not stand in front of what shows.
    static CCLayerDialog* createShield();

    /// The priority steps that living dialogs hold, two each.
    static inline int topPriorityRef = 0;

    CCLayerDialog();
    ~CCLayerDialog() override;

    /// Makes it visible and modal, over the running scene unless it has a parent.
    virtual void show();
    /// `show`, at rest and at full size. A dialog that wants an entrance overrides this.
    virtual void animShow();
    /// Hides it for a later `show`.
    virtual void dismiss();
    virtual void dismissAndRemove();

    /// Adds a dialog to `parent` and shows it: `CCLayerDialog::open(this, ZLPayDialog::create())`.
    template <class Dialog>
    static Dialog* open(engine::Node* parent, Dialog* dialog, int z = 0)
    {
        parent->add(dialog, z)->animShow();
        return dialog;
    }
    /// Opens a dialog on top of this one, served just before it.
    template <class Dialog>
    Dialog* openOnTop(Dialog* dialog, int z = kMenuZ + 1)
    {
        dialog->setHandlerPriority(getHandlerPriority() - 1);
        return open(this, dialog, z);
    }

    /// At (0, 0) and in front of the dialog's other children: `ui::addButton(menu(), ...)`.
    engine::Menu* menu() const { return menu_; }
    virtual void addMenuItem(engine::MenuItem* item);

    /// Lets a further menu, a table or an edit box inside the dialog take touches, for as long as it lives.
    void enableTouch(engine::Node* handler);
    void removeTouch(engine::Node* handler);
    /// Adds a child that hears the rest of the current or next touch, but never a beginning. Taps need `enableTouch`.
    virtual void addTouchLayer(engine::Node* node);
    void setDelegate(MLayerDialogDelegate* delegate) { delegate_ = delegate; }

    /// Lower values are served first.
    int getHandlerPriority() const { return touchPriority(); }
    void setHandlerPriority(int priority) { setTouchPriority(priority); }

    /// A spinner that blocks the dialog's own buttons.
    void showLoading();
    void hideLoading();
    /// Adds that spinner to any node and answers it, for the caller to remove.
    static CCLayerDialog* addLoadingOverlay(engine::Node* parent);

    /// Fifteen coins bounce at the height of `from` and fly to `to`, in the dialog's parent.
    void showCoinsAnim(engine::Vec2 from, engine::Vec2 to);

    void onExit() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

protected:
    static constexpr int kMenuZ = 100;

    using Handlers = std::vector<engine::Weak<engine::Node>>;
    /// What `enableTouch` has registered, in order.
    Handlers touchDelegates;

private:
    using Phase = void (engine::TouchHandler::*)(const engine::Touch&);

    void forwardToClaimants(Phase phase, const engine::Touch& touch);
    void finishTouch(Phase phase, const engine::Touch& touch);

    engine::Menu* menu_;
    Handlers claimedDelegates;
    bool menuTookTouch = false;
    engine::Weak<CCLayerDialog> loadingLayer;
    MLayerDialogDelegate* delegate_ = nullptr;
};
