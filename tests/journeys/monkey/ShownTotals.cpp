/*
 * Compares the totals on the screen with the player record that the game keeps, not with the
 * server. A lobby label is found through the picture beside it, and the texts under that picture's
 * parent are searched for the formatted total. In a room the panel's chips label is read directly.
 */
#include "journeys/monkey/ShownTotals.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "engine/Node.h"
#include "lobby/BaseMainScene.h"
#include "rooms/MenuPanelLayer.h"

#include <algorithm>

namespace {

/// Adds a difference unless the button that shows `picture` holds the text `recorded`.
void compareLabel(Journey& tour, const char* what, const char* picture, const std::string& recorded,
                  std::vector<std::string>& differences)
{
    // A picture that is not on the screen counts as no difference, so a missing button passes
    // silently.
    const engine::Node* shown = tour.find(picture);
    if (!shown || !shown->parent())
        return;
    const std::vector<std::string> texts = tour.textsIn(Target(shown->parent()));
    // One matching text among the button's texts is enough; the first of them is only used for the
    // message.
    if (std::ranges::find(texts, recorded) != texts.end())
        return;
    differences.push_back(std::string("the lobby's ") + what + ": shown " +
                          (texts.empty() ? "nothing" : texts.front()) + ", recorded " + recorded);
}

} // namespace

std::vector<std::string> shownTotalsDifferences(Journey& tour)
{
    std::vector<std::string> differences;
    if (tour.hasEnded())
        return differences;
    const DataCenter& player = dataCenter();
    if (tour.find(ofType<BaseMainScene>())) {
        compareLabel(tour, "coins", "credits_bg.png", Util::formatCoins(player.getCoin()), differences);
        compareLabel(tour, "gems", "gems_bg.png", Util::formatNumber(player.getGem()), differences);
        compareLabel(tour, "tickets", "main_reward_btn.png", Util::formatNumber(player.tickets), differences);
    } else if (const auto* panel = tour.find<MenuPanelLayer>(); panel && panel->chipsLabel) {
        // The panel writes the same coins in another format than the lobby, so each side needs its
        // own formatter.
        const std::string recorded = Util::formatChips(player.getCoin());
        if (panel->chipsLabel->text() != recorded)
            differences.push_back("the room's chips: shown " + panel->chipsLabel->text() + ", recorded " + recorded);
    }
    return differences;
}
