#include "lobby/social/TabPanel.h"

#include "engine/Menu.h"

using namespace engine;

TabPanel* TabPanel::addBeside(Menu* tabMenu, ui::Spot spot)
{
    auto* panel = make<TabPanel>("tab_view.png");
    panel->tabMenu_ = tabMenu;
    return ui::add(tabMenu->parent(), panel, spot);
}

MenuItem* TabPanel::addTab(const std::string& name, ui::Spot spot, MenuItem::Handler handler)
{
    auto* tab =
        SpriteMenuItem::create(Sprite::create(name + ".png"), Sprite::create(name + "_gray.png"), std::move(handler));
    return tabs_.emplace_back(ui::add(tabMenu_, tab, spot));
}

void TabPanel::choose(MenuItem* chosen)
{
    removeAllChildren();
    for (SpriteMenuItem* tab : tabs_) {
        tab->setVisible(tab != chosen);
        if (tab == chosen)
            ui::addPicture(this, tab->selectedImage()->pictureName(), toLocal(tab->worldPosition()));
    }
}
