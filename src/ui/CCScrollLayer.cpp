/*
 * Places the pages side by side and moves the whole layer, so that the current page lies at the
 * parent's origin. The current page number is the only record of where the layer belongs: drags
 * are measured from its resting place, and the end of a touch slides to a neighbour or back.
 * Buttons on the pages see the same touches, and each side decides by distance whether the gesture
 * was its own.
 */
#include "ui/CCScrollLayer.h"

#include "engine/Actions.h"
#include "engine/Lua.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kTapSlop = 10; // pixels
constexpr Color kPressedTint{90, 90, 90};

// A button that swallowed its touch would keep the layer from seeing a drag that starts on it.
void listenWithoutSwallowing(Node& node)
{
    node.setSwallowsTouches(false);
    node.setTouchEnabled(true);
}

} // namespace

CCScrollLayer* CCScrollLayer::create(const Pages& pages, int offset)
{
    return make<CCScrollLayer>(pages, offset);
}

CCScrollLayer* CCScrollLayer::create(const Pages& pages, int width, int height)
{
    return make<CCScrollLayer>(pages, width, height);
}

bool CCScrollLayer::init(const Pages& pages, int offset)
{
    layOut(pages, static_cast<int>(windowSize().width) - offset);
    return true;
}

bool CCScrollLayer::init(const Pages& pages, int width, int height)
{
    setSize({width, height});
    layOut(pages, width);
    return true;
}

void CCScrollLayer::layOut(const Pages& pages, int width)
{
    pageWidth = width;
    currentPage = 1;
    totalScreens = 0;
    for (Node* page : pages) {
        page->setAnchor(anchors::kBottomLeft);
        // The counter serves as the index before it is raised, so the first page lies at x = 0 and
        // the final value is the number of pages.
        addAt(page, {totalScreens++ * static_cast<float>(pageWidth), 0});
    }
    listenWithoutSwallowing(*this);
}

void CCScrollLayer::move2Page(int page)
{
    stopAllActions();
    setPosition(restingPlace(page));
    setCurrentPage(page);
}

void CCScrollLayer::moveToPage(int page)
{
    stopAllActions();
    // The page number changes at once while the slide still runs, so observers hear of the page
    // before it has arrived.
    run(moveTo(kSlideTime, restingPlace(page)));
    setCurrentPage(page);
}

void CCScrollLayer::turnTo(int page)
{
    moveToPage(page);
    Lua::get().handlerOf (*this)({"pageChanged", page});
}

void CCScrollLayer::setCurrentPage(int page)
{
    currentPage = page;
    if (observer_)
        observer_->onPageChange(page);
}

Vec2 CCScrollLayer::restingPlace(int page) const
{
    // With pages 480 wide, page 1 rests at 0 and page 3 at 480 * (1 - 3) = -960.
    return {pageWidth * (1.0f - page), 0};
}

float CCScrollLayer::xInParent(const Touch& touch) const
{
    // Measured in the parent because the layer moves under the finger, which would shift its own
    // coordinates during the drag.
    return parent() ? parent()->toLocal(touch.location).x : touch.location.x;
}

bool CCScrollLayer::touchBegan(const Touch& touch)
{
    touchStartX = static_cast<int>(xInParent(touch));
    return true;
}

void CCScrollLayer::touchMoved(const Touch& touch)
{
    stopAllActions();
    // Starts from the resting place each time instead of adding up steps, so no error gathers over
    // a long drag.
    setPosition(restingPlace(currentPage) + Vec2(xInParent(touch) - touchStartX, 0));
}

void CCScrollLayer::touchEnded(const Touch& touch)
{
    const int dragged = static_cast<int>(xInParent(touch)) - touchStartX;
    // At a width of 480 a drag of 161 to the left turns the page, while 160 slides back, as does
    // any drag past the first or last page.
    if (dragged < -(pageWidth / 3) && hasNextPage())
        moveToNextPage();
    else if (dragged > pageWidth / 3 && hasPreviousPage())
        moveToPreviousPage();
    else
        moveToPage(currentPage);
}

void CCScrollLayer::touchCancelled(const Touch&)
{
    moveToPage(currentPage);
}

CCScrollLayerButton* CCScrollLayerButton::buttonWithFile(const std::string& file, Handler handler)
{
    auto* made = button(std::move(handler));
    made->setFrame(SpriteFrame::fromFile(file));
    return made;
}

CCScrollLayerButton* CCScrollLayerButton::buttonWithFrameName(const std::string& frameName, Handler handler)
{
    auto* made = button(std::move(handler));
    made->setFrame(SpriteFrameCache::get().frame(frameName));
    return made;
}

CCScrollLayerButton* CCScrollLayerButton::button(Handler handler)
{
    return make<CCScrollLayerButton>(std::move(handler));
}

CCScrollLayerButton::CCScrollLayerButton(Handler handler) : handler_(std::move(handler))
{
    listenWithoutSwallowing(*this);
}

bool CCScrollLayerButton::containsTouchLocation(const Touch& touch) const
{
    // The rectangle starts at -middle(), so the touch is shifted by the same amount before the
    // test.
    return rect().contains(toLocal(touch.location) - middle());
}

bool CCScrollLayerButton::touchBegan(const Touch& touch)
{
    if (!containsTouchLocation(touch))
        return false;
    touchStart = touch.pixel;
    setPressed(true);
    return true;
}

void CCScrollLayerButton::touchMoved(const Touch& touch)
{
    // Nothing presses the button again before the next touch, so a finger that strays over 10
    // pixels and returns does not fire it.
    if (touch.pixel.distanceTo(touchStart) > kTapSlop)
        setPressed(false);
}

void CCScrollLayerButton::touchEnded(const Touch&)
{
    if (!pressed)
        return;
    // The state is reset before the handler runs, since that may remove the button.
    setPressed(false);
    handler_(this);
}

void CCScrollLayerButton::touchCancelled(const Touch&)
{
    setPressed(false);
}

void CCScrollLayerButton::setPressed(bool down)
{
    pressed = down;
    setColor(down ? kPressedTint : colors::kWhite);
}
