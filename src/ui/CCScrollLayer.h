#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

/// Hears which page a `CCScrollLayer` shows, after every move and every touch.
class CCScreenChangeObserver {
public:
    virtual void onPageChange(int /*page*/) {}

protected:
    ~CCScreenChangeObserver() = default;
};

/// A row of equally wide pages that follow the finger sideways; a drag of more than a third of a page turns one. Pages
/// count from 1. It takes touches anywhere on the screen, and lets them pass on.
class CCScrollLayer : public engine::Layer {
public:
    using Pages = std::vector<engine::Node*>;

    /// The pages are narrower than the window by `offset`.
    static CCScrollLayer* create(const Pages& pages, int offset);
    static CCScrollLayer* create(const Pages& pages, int width, int height);

    using Layer::init;
    bool init(const Pages& pages, int offset);
    bool init(const Pages& pages, int width, int height);

    void setObserver(CCScreenChangeObserver* observer) { observer_ = observer; }
    int getTotalScreens() const { return totalScreens; }
    bool hasNextPage() const { return currentPage < totalScreens; }
    bool hasPreviousPage() const { return currentPage > 1; }

    /// Jumps there. Like the moves below, it does not check that the page exists.
    void move2Page(int page);
    void moveToPage(int page);
    /// Only these two send "pageChanged" to the layer's script handler.
    void moveToNextPage() { turnTo(currentPage + 1); }
    void moveToPreviousPage() { turnTo(currentPage - 1); }

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    void layOut(const Pages& pages, int width);
    void turnTo(int page);
    void setCurrentPage(int page);
    engine::Vec2 restingPlace(int page) const;
    float xInParent(const engine::Touch& touch) const;

    int pageWidth = 0;
    int currentPage = 1;
    int totalScreens = 0;
    int touchStartX = 0;
    CCScreenChangeObserver* observer_ = nullptr;
};

/// A button for the pages of a `CCScrollLayer`. It fires only when the finger has not travelled, so that a drag across
/// it turns the page instead.
class CCScrollLayerButton : public engine::Sprite {
public:
    using Handler = engine::Callback<engine::Node>;

    static CCScrollLayerButton* buttonWithFile(const std::string& file, Handler handler);
    static CCScrollLayerButton* buttonWithFrameName(const std::string& frameName, Handler handler);
    /// Without a picture.
    static CCScrollLayerButton* button(Handler handler);

    explicit CCScrollLayerButton(Handler handler);

    /// The button's area, measured from its anchor.
    engine::Rect rect() const { return {-middle(), size()}; }
    bool containsTouchLocation(const engine::Touch& touch) const;

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    void setPressed(bool down);

    Handler handler_;
    bool pressed = false;
    engine::Vec2 touchStart; ///< in pixels
};
