#pragma once

#include "engine/Layer.h"

#include <map>

namespace engine {
class Sprite;
}

/// One column of items in a battle or a race. It rolls downwards without end and, when told, settles on a result with
/// an elastic bounce. It shows nothing outside its box, and the round that owns it does all the talking to the server.
class WowWheel : public engine::Layer {
public:
    using Symbols = std::map<int, std::string>; ///< frames by id

    static WowWheel* create(engine::Size size, int rows, Symbols symbolFrames)
    {
        return engine::make<WowWheel>(size, rows, std::move(symbolFrames));
    }

    using Layer::init;
    virtual bool init(engine::Size size, int rowCount, Symbols symbols);

    void start();
    /// `result` has the symbol ids from the top. An id that is no symbol leaves its place as it is.
    void stop(std::vector<int> result, float delay);
    /// Runs whenever the column has settled. It must not keep the column's owner alive.
    void setStopedCallBack(std::function<void()> callback) { stopCallback = std::move(callback); }

    /// The centre of a row, counted from the top, in the window.
    engine::Vec2 getItemPosition(int row) const { return toWorld(slotCentre(rows - 1 - row)); }
    /// Empty for an id that is no symbol.
    std::string frameOf(int symbol) const;

    void draw(engine::Renderer& renderer, const engine::Transform& world) override;
    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override;

    /// The box outside which it shows nothing, in the window.
    engine::Rect window(const engine::Transform& parentWorld) const;

private:
    void startInMain() { rolling = true; }
    void stopInMain(const std::vector<int>& result);
    engine::Vec2 slotCentre(int slot) const;
    const std::string& randomFrame() const;

    int rows = 0;
    Symbols symbolFrames;
    std::vector<engine::Sprite*> items;
    float itemHeight = 0;
    bool rolling = false;
    std::function<void()> stopCallback;
};

/// Holds the wheels of a round side by side. Those in view that stand at one height are clipped together, in one pass
/// instead of one each; what they show is the same, for no item reaches out of its own column.
class WheelRow : public engine::Node {
public:
    static WheelRow* create() { return engine::make<WheelRow>(); }

    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override;
};
