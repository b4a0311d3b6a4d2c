#pragma once

#include "circus/CircusAPI.h"
#include "engine/Layer.h"

class CircusTarget;

/// The circus machine's pay table: two pages of pictures, and a third that demonstrates the target over and over. It
/// lies on the running scene and takes no touches but those of its buttons.
class CircusPaytableDialog : public engine::Layer {
public:
    static CircusPaytableDialog* create() { return engine::make<CircusPaytableDialog>(); }
    bool init() override;

    void show();
    void dismiss() { removeFromParent(); }
    void leftAction() { turnTo(page - 1); }
    void rightAction() { turnTo(page + 1); }
    void showPage(int number);

private:
    void turnTo(int number);

    void drawEmptyBoard();
    engine::Node* addSymbol(int reel, int row, engine::Vec2 position);

    // The four steps of the demonstration.
    void dealBoard();
    void gatherSymbols();
    void makeWilds();
    void returnSymbols();

    engine::Node* pageLayer = nullptr;
    CircusTarget* target = nullptr;
    SlotsMatrix demoBoard; ///< its rows count from the bottom
    int page = 0;
};
