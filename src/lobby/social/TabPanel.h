#pragma once

#include "engine/Sprite.h"
#include "ui/Layout.h"

/// The page beside a column of tabs. The chosen tab's button is hidden, and a picture that belongs to the page stands
/// in its place; everything else on the page is its dialog's to add after `choose`.
class TabPanel : public engine::Sprite {
public:
    /// The tabs go into `tabMenu`, and the panel beside that menu.
    static TabPanel* addBeside(engine::Menu* tabMenu, ui::Spot spot);

    /// A tab shows "<name>.png", and "<name>_gray.png" while pressed or chosen.
    engine::MenuItem* addTab(const std::string& name, ui::Spot spot, engine::MenuItem::Handler handler);
    /// Also empties the page.
    void choose(engine::MenuItem* tab);
    bool isChosen(const engine::MenuItem* tab) const { return !tab->isVisible(); }

private:
    engine::Menu* tabMenu_ = nullptr;
    std::vector<engine::SpriteMenuItem*> tabs_;
};
