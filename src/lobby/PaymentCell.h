#pragma once

#include "core/PlayerRecords.h"
#include "engine/MenuItem.h"
#include "engine/TableView.h"

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

/// One row of a shop: what a pack holds, and a button with its price. The table reuses it for other rows.
class PaymentCell : public engine::TableCell {
public:
    static constexpr engine::Size kSize{640, 60};
    /// The button is tagged with this plus its row.
    static constexpr int kFirstTag = 100;

    using Formatter = std::string (*)(std::int64_t);

    static PaymentCell* create(const std::string& icon, engine::MenuItem::Handler onBuy);

    using Node::init;
    bool init(const std::string& icon, engine::MenuItem::Handler onBuy);

    void show(int row, const PayInfo& pack, Formatter formatAmount);
    void setButtonVisible(bool visible) { buyButton->setVisible(visible); }
    /// For the dialog to hand touches to.
    engine::Menu* menu() const { return menu_; }

private:
    engine::Sprite* cellBackground = nullptr;
    engine::Label* amountLabel = nullptr;
    engine::Label* bonusLabel = nullptr;
    engine::Label* ticketsLabel = nullptr;
    engine::Label* totalLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::MenuItem* buyButton = nullptr;
};
