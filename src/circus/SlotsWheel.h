#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <map>

/// A symbol's picture, and its drawing class: a higher one is drawn above a lower.
struct WheelImageData {
    std::string frameName;
    int depth = 0;
};

/// One symbol on the background of its cell. A wheel owns it.
class SlotsItem : public engine::Sprite {
public:
    /// An empty `backgroundFile` gives it none.
    static SlotsItem* create(const std::string& frameName, const std::string& backgroundFile)
    {
        return engine::make<SlotsItem>(frameName, backgroundFile);
    }

    using Sprite::init;
    bool init(const std::string& frameName, const std::string& backgroundFile);

    void setImage(const std::string& frameName) { image->setPicture(frameName); }
    void setBackground(const std::string& file);
    void setItemColor(engine::Color color) { image->setColor(color); }
    void hide() { setVisible(false); }
    void show() { setVisible(true); }
    /// Whether a picture of it reaches between these heights of its wheel.
    bool reachesBetween(float bottom, float top) const;
    /// Its background, or its symbol, alone. `wheelWorld` is where its wheel draws.
    void drawBackground(engine::Renderer& renderer, const engine::Transform& wheelWorld);
    void drawSymbol(engine::Renderer& renderer, const engine::Transform& wheelWorld);

private:
    engine::Sprite* background = nullptr;
    engine::Sprite* image = nullptr;
};

/// One reel of a machine whose results come from the server: a loop of symbols that scrolls, and comes to rest with a
/// short overshoot on the column it is given. Its owner says when, and hears of each stop through two callbacks.
class SlotsWheel : public engine::Layer {
public:
    using Images = std::map<int, WheelImageData>;
    /// The ids in the window from the top; each must be a key of the wheel's images.
    using Column = std::vector<int>;

    static SlotsWheel* create(engine::Size size, int rows, Images images, const std::string& backgroundFile)
    {
        return engine::make<SlotsWheel>(size, rows, std::move(images), backgroundFile);
    }

    using Layer::init;
    bool init(engine::Size size, int rows, Images symbolImages, const std::string& backgroundFile);

    /// Also cancels a stop that is still to come.
    void start();
    void stop(const Column& column, float delay);
    /// Shows the column at once.
    void reset(const Column& column);
    /// From `start` until the stop begins.
    bool isStarted() const { return started; }

    /// The centre of a row, in world coordinates.
    engine::Vec2 getItemPosition(int row) const { return toWorld(home(rowCount - 1 - row)); }
    void hideItem(int row) { itemIn(row)->hide(); }
    void showItem(int row) { itemIn(row)->show(); }
    void showAllItem();
    void setItemColor(int row, engine::Color color) { itemIn(row)->setItemColor(color); }
    void setItemsColor(engine::Color color);
    void setBackground(const std::string& file);

    void setSpeedUp(bool fast) { speedUp = fast; }
    void setWillStopCallBack(std::function<void()> callback) { willStopCallBack = std::move(callback); }
    void setStopedCallBack(std::function<void()> callback) { stopedCallBack = std::move(callback); }

    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override;

private:
    /// Where item `index` waits between spins, counted from the bottom of the window.
    engine::Vec2 home(int index) const { return {cellWidth / 2, cellHeight * (index + 0.5f)}; }
    SlotsItem* itemIn(int row) const { return items[bottomItem_ + rowCount - 1 - row]; }
    const WheelImageData& randomImage() const;

    void scroll();
    void stopInMain(const Column& column);

    int rowCount = 0;
    Images images;
    std::vector<int> symbolIds;
    std::vector<SlotsItem*> items;
    float cellWidth = 0;
    float cellHeight = 0;
    bool started = false;
    bool speedUp = false;
    std::function<void()> willStopCallBack;
    std::function<void()> stopedCallBack;
    int bottomItem_ = 0; ///< the item that rests in the lowest row
};
