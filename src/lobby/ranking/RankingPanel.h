#pragma once

#include "engine/MenuItem.h"
#include "lobby/ranking/RankingPage.h"

namespace engine {
class Menu;
class Sprite;
} // namespace engine

/// The leaderboard that slides in from the left edge of a game; closed, only its handle shows. A subclass adds a pair
/// of pages for each of its tournaments, and the page arrows turn between the pair that it has chosen. Every page is
/// asked for again whenever it is turned to.
class RankingPanel : public engine::Node, public SocialSlotsNetworkFrame {
public:
    /// Closes it, if it is open.
    void hide();
    bool isOpen() const { return open_; }

protected:
    /// A tournament's running round and its last.
    struct Pages {
        RankingPage* current = nullptr;
        RankingPage* previous = nullptr;
    };

    bool initPanel(RankedBy measure, const std::string& tabPicture);
    /// The first pair added is the chosen one at first.
    Pages addPages(RankingPage::Setup current, RankingPage::Setup previous);
    /// Chooses a pair and turns to its current page.
    void choose(Pages pages);
    /// An invisible button over a point of the background.
    engine::MenuItem* addHitArea(engine::Size size, engine::Vec2 point, engine::MenuItem::Handler handler);

    virtual void onOpened() {}
    virtual void onClosed() {}

    void dealAPIFinished(SocialSlotsRequest* request) override { deliver(request, true); }
    void dealAPIFailed(SocialSlotsRequest* request) override { deliver(request, false); }

    engine::Sprite* tab = nullptr;
    /// Holds the handle, the page arrows and whatever `addHitArea` has added.
    engine::Menu* menu = nullptr;

private:
    void addHeadings();
    void onArrowPress();
    void slide(bool open);
    void turnTo(RankingPage* page);
    void showPage(RankingPage* shown);
    void deliver(const SocialSlotsRequest* request, bool succeeded);

    RankedBy measure_ = RankedBy::Winnings;
    bool open_ = false;
    std::vector<RankingPage*> pages_;
    Pages chosen_;

    engine::Sprite* background_ = nullptr;
    engine::Sprite* handle_ = nullptr;
    engine::Sprite* leftArrow_ = nullptr;
    engine::Sprite* rightArrow_ = nullptr;
    engine::MenuItem* leftItem_ = nullptr;
    engine::MenuItem* rightItem_ = nullptr;
};
