#pragma once

#include "engine/Label.h"

/// A label that counts towards its number, a tenth of the remaining way in each frame in which it is drawn.
class NumberLabel : public engine::Label {
public:
    static NumberLabel* create(const std::string& text, const std::string& fontName, float fontSize);

    void setNumber(std::int64_t number, bool animate);

    void draw(engine::Renderer& renderer, const engine::Transform& world) override;

    /// Whether the number is an amount of coins, shown as "$1,234.56".
    bool moneyFormat = false;

private:
    void countOn();
    void showNumber();

    std::int64_t shownNumber = 0;
    std::int64_t targetNumber = 0;
};
