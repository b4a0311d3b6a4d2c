/*
 * Slides a ranking panel in and out at the window's edge and switches between its running and
 * previous pages. `initPanel` must come first, then `addPages`, because opening and the arrows use
 * the pair in `chosen_`. Opening, choosing a pair and pressing an arrow all go through `turnTo`,
 * which refreshes a page and then shows it. Outcomes of requests return through `deliver` to the
 * pages.
 */
#include "lobby/ranking/RankingPanel.h"

#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

// The shift of the whole panel when open. The background, placed at x -205, then stands at 464 -
// 205 = 259.
constexpr float kOpenX = 464;
constexpr float kSlideTime = 0.2f;

} // namespace

bool RankingPanel::initPanel(RankedBy measure, const std::string& tabPicture)
{
    measure_ = measure;
    ranking::loadSheet();
    setSize(windowSize());

    background_ = ui::addPicture(this, "top_rank_bg.png", {-205, height() / 2});
    addHeadings();
    tab = ui::addPicture(background_, tabPicture, {228, 521});
    leftArrow_ = ui::addPicture(background_, "rank_arrow_left.png", {58, 420});
    rightArrow_ = ui::addPicture(background_, "rank_arrow_right_dark.png", {398, 420});
    handle_ = ui::addPicture(background_, "top_rank_left_arrow.png", {484, 312});

    menu = ui::addMenu(this);
    addHitArea({60, 300}, handle_->position(), {this, &RankingPanel::onArrowPress});
    // The page is looked up at the press, not now: no pages exist yet, and `choose` may change the
    // pair later.
    leftItem_ = addHitArea(leftArrow_->size(), leftArrow_->position(), [this] { turnTo(chosen_.previous); });
    rightItem_ = addHitArea(rightArrow_->size(), rightArrow_->position(), [this] { turnTo(chosen_.current); });
    return true;
}

void RankingPanel::addHeadings()
{
    const std::string achievement = measure_ == RankedBy::Winnings ? "WINNINGS" : "SCORE";
    const auto addColumn = [this](const std::string& name, float x) {
        ui::addLabel(background_, name, {18, ranking::kGrey}, {x, 358});
    };
    addColumn("RANK", 34);
    addColumn("NAME", 94);
    addColumn(achievement, 320);
    addColumn("PRIZE", 424);

    const auto addFooter = [this](const std::string& name, float x) {
        ui::addBitmapLabel(background_, "YOUR " + name, "ui/images/popup/titlefont.fnt", {x, 50})->setScale(0.6f);
    };
    addFooter(achievement, 124);
    addFooter("RANK", 330);
}

RankingPanel::Pages RankingPanel::addPages(RankingPage::Setup current, RankingPage::Setup previous)
{
    const auto addPage = [this](RankingPage::Setup setup) {
        RankingPage* page = background_->add(RankingPage::create(measure_, std::move(setup)));
        page->setSize(background_->size());
        return pages_.emplace_back(page);
    };
    // Set here, whatever the caller passed, because the arrows and the page's time display depend
    // on it.
    previous.previous = true;
    const Pages pages{addPage(std::move(current)), addPage(std::move(previous))};
    // The first pair added becomes the chosen one. Later pairs start hidden, since `showPage`
    // shows one page and hides the rest. No request is sent here.
    if (!chosen_.current)
        chosen_ = pages;
    showPage(chosen_.current);
    return pages;
}

MenuItem* RankingPanel::addHitArea(Size size, Vec2 point, MenuItem::Handler handler)
{
    // The menu lies on the panel, not on the background, so a point given in the background's
    // coordinates has to be converted.
    return menu->addAt(MenuItem::create(size, std::move(handler)), background_->toParentTransform().apply(point));
}

void RankingPanel::onArrowPress()
{
    slide(!open_);
}

void RankingPanel::hide()
{
    // Does nothing on a closed panel, so `onClosed` is not called a second time.
    if (open_)
        slide(false);
}

void RankingPanel::slide(bool open)
{
    open_ = open;
    handle_->setRotation(open ? 180 : 0);
    // Ends a slide still running, so that a quick second press does not leave two moves pulling at
    // the panel.
    stopAllActions();
    run(moveTo(kSlideTime, {open ? kOpenX : 0, 0}));
    if (open) {
        turnTo(chosen_.current);
        onOpened();
    } else {
        onClosed();
    }
}

void RankingPanel::choose(Pages pages)
{
    chosen_ = pages;
    turnTo(pages.current);
}

void RankingPanel::turnTo(RankingPage* page)
{
    page->refresh(*this);
    showPage(page);
}

void RankingPanel::showPage(RankingPage* shown)
{
    const bool previous = shown->isPrevious();
    leftArrow_->setPicture(previous ? "rank_arrow_left_dark.png" : "rank_arrow_left.png");
    rightArrow_->setPicture(previous ? "rank_arrow_right.png" : "rank_arrow_right_dark.png");
    // Just the arrow that leads to the other page can be pressed; its bright picture says the
    // same.
    leftItem_->setEnabled(!previous);
    rightItem_->setEnabled(previous);
    for (RankingPage* page : pages_)
        page->setVisible(page == shown);
}

void RankingPanel::deliver(const SocialSlotsRequest* request, bool succeeded)
{
    // Hidden pages are told as well, for the player may have turned the page while its request was
    // under way. A page ignores requests that are not its own.
    for (RankingPage* page : pages_)
        page->receive(request, succeeded);
}
