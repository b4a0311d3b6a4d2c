/*
 * Routes each touch through a dialog in phases. The beginning is offered to the menu and to the
 * registered nodes, and whoever accepts it hears the moves and the end, after which the claims are
 * cleared. The order among dialogs comes from one static counter, raised by the constructor and
 * lowered by the destructor, so the two must stay in balance. Handlers are held weakly and may
 * come, go or remove the dialog itself in the middle of a touch.
 */
#include "ui/CCLayerDialog.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

// The first dialog stands 2 below the menu priority and a second one 4 below; one opened on top of
// the first takes 3 below, and the shield sits at 1 below, behind them all.
constexpr int kFirstPriority = Menu::kTouchPriority - 2;
constexpr int kPriorityStep = 2; // leaves room for a dialog that another one opens
constexpr int kShieldPriority = kFirstPriority + 1;
static_assert(kShieldPriority < Menu::kTouchPriority);
constexpr int kCoinsInBurst = 15;

using Handlers = std::vector<Weak<Node>>;

Handlers::const_iterator find(const Handlers& handlers, const Node* handler)
{
    return std::ranges::find(handlers, handler, &Weak<Node>::get);
}

void eraseFirst(Handlers& handlers, const Node* handler)
{
    if (const auto found = find(handlers, handler); found != handlers.end())
        handlers.erase(found);
}

/// A button may change the list while it is walked: whoever has left it by their turn is skipped.
template <class Visit>
void forEachStillIn(const Handlers& handlers, Visit visit)
{
    // The copy holds strong references, so a visit may change the list or release a node without
    // upsetting the walk. An entry whose node has died comes out null.
    for (const Ref<Node>& handler : std::vector<Ref<Node>>(handlers.begin(), handlers.end())) {
        if (handler && find(handlers, handler) != handlers.end())
            visit(*handler);
    }
}

} // namespace

CCLayerDialog::CCLayerDialog() : menu_(ui::addMenu(this, kMenuZ))
{
    // The counter is read before it is raised, so with no other dialog alive this one gets
    // kFirstPriority itself.
    setHandlerPriority(kFirstPriority - topPriorityRef);
    topPriorityRef += kPriorityStep;
    setTouchEnabled(true);
}

CCLayerDialog* CCLayerDialog::createShield()
{
    CCLayerDialog* shield = create();
    shield->setHandlerPriority(kShieldPriority);
    return shield;
}

CCLayerDialog::~CCLayerDialog()
{
    topPriorityRef -= kPriorityStep;
}

void CCLayerDialog::show()
{
    if (Scene* scene = Director::get().runningScene(); scene && !parent())
        scene->add(this);
    setVisible(true);
    setTouchEnabled(true);
}

void CCLayerDialog::animShow()
{
    show();
    // An entrance stopped halfway could leave the dialog at a partial scale, so the scale is set
    // after the actions are gone.
    stopAllActions();
    setScale(1);
}

void CCLayerDialog::dismiss()
{
    setTouchEnabled(false);
    setVisible(false);
    hideLoading();
}

void CCLayerDialog::dismissAndRemove()
{
    // Removal comes last because the parent owns the dialog and letting go may destroy it.
    setVisible(false);
    removeFromParent();
}

void CCLayerDialog::onExit()
{
    hideLoading();
}

void CCLayerDialog::addMenuItem(MenuItem* item)
{
    menu_->add(item);
}

void CCLayerDialog::enableTouch(Node* handler)
{
    // Clears out entries of dead nodes, which nothing else removes from this list.
    std::erase_if(touchDelegates, [](const Weak<Node>& earlier) { return !earlier; });
    touchDelegates.emplace_back(handler);
}

void CCLayerDialog::removeTouch(Node* handler)
{
    // Leaving both lists also ends a touch the node has already claimed.
    eraseFirst(touchDelegates, handler);
    eraseFirst(claimedDelegates, handler);
}

void CCLayerDialog::addTouchLayer(Node* node)
{
    // Skips touchDelegates, so the node is forgotten when finishTouch clears the claims.
    claimedDelegates.emplace_back(add(node));
}

bool CCLayerDialog::touchBegan(const Touch& touch)
{
    // Keeps the dialog alive until the method returns, even if a handler removes it.
    const Ref<CCLayerDialog> alive = this;
    menuTookTouch = menu_->touchBegan(touch);
    forEachStillIn(touchDelegates, [&](Node& handler) {
        // A handler may unregister itself while it answers, and must not become a claimant then.
        if (handler.touchBegan(touch) && find(touchDelegates, &handler) != touchDelegates.end())
            claimedDelegates.emplace_back(&handler);
    });
    return true;
}

void CCLayerDialog::touchMoved(const Touch& touch)
{
    const Ref<CCLayerDialog> alive = this;
    if (menuTookTouch)
        menu_->touchMoved(touch);
    forwardToClaimants(&TouchHandler::touchMoved, touch);
}

void CCLayerDialog::touchEnded(const Touch& touch)
{
    const Ref<CCLayerDialog> alive = this;
    // The flag is read here because finishTouch resets it.
    if (delegate_ && menuTookTouch)
        delegate_->menuTapped();
    else if (delegate_)
        delegate_->otherTapped();
    finishTouch(&TouchHandler::touchEnded, touch);
}

void CCLayerDialog::touchCancelled(const Touch& touch)
{
    const Ref<CCLayerDialog> alive = this;
    finishTouch(&TouchHandler::touchCancelled, touch);
}

void CCLayerDialog::forwardToClaimants(Phase phase, const Touch& touch)
{
    forEachStillIn(claimedDelegates, [&](Node& handler) { (handler.*phase)(touch); });
}

void CCLayerDialog::finishTouch(Phase phase, const Touch& touch)
{
    if (std::exchange(menuTookTouch, false))
        (menu_->*phase)(touch);
    forwardToClaimants(phase, touch);
    claimedDelegates.clear();
}

void CCLayerDialog::showLoading()
{
    if (!loadingLayer)
        loadingLayer = addLoadingOverlay(this);
}

void CCLayerDialog::hideLoading()
{
    // The pointer is emptied first, so a second call finds nothing to remove.
    if (CCLayerDialog* overlay = std::exchange(loadingLayer, {}))
        overlay->removeFromParent();
}

CCLayerDialog* CCLayerDialog::addLoadingOverlay(Node* parent)
{
    auto* overlay = parent->add(create());
    const Vec2 centre = windowCenter();
    ui::addSpinner(overlay, "ui/images/loading1.png", ui::corner(centre.x - 120, 0))->setY(centre.y);
    ui::addPicture(overlay, "ui/images/loading_txt.png", ui::corner(centre.x - 63, 0))->setY(centre.y);
    return overlay;
}

void CCLayerDialog::showCoinsAnim(Vec2 from, Vec2 to)
{
    if (parent())
        Util::showCoinsAnim(parent(), kCoinsInBurst, from, to);
}
