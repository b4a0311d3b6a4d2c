#pragma once

#include "ui/CCLayerDialog.h"

namespace engine {
class Sprite;
}

class EmojLayerDelegate {
public:
    virtual void onTapEmojType(int emojiId) = 0;

protected:
    ~EmojLayerDelegate() = default;
};

/// The emoji picker: a tray of eight buttons that slides in over a veil, and out again after a tap anywhere. This one
/// drops from the top left corner; a subclass may arrange it otherwise. The room owns it and is its delegate.
class EmojLayer : public engine::Layer, public MLayerDialogDelegate {
public:
    static EmojLayer* create(EmojLayerDelegate* delegate) { return engine::make<EmojLayer>(delegate); }
    explicit EmojLayer(EmojLayerDelegate* delegate) : delegate(delegate) {}

    void showEmojiMenu();
    void dismissEmojiMenu();

    void menuTapped() override {}
    void otherTapped() override { dismissEmojiMenu(); }

protected:
    /// Where everything starts out, beyond the window's edge, and how far it slides from there.
    struct Arrangement {
        engine::Sprite* tray;
        std::vector<engine::Vec2> buttons; ///< by emoji id
        engine::Vec2 slide;
    };
    virtual Arrangement arrange() const;

private:
    void menuEmoj(int emojiId);

    EmojLayerDelegate* delegate;
    engine::Node* veil_ = nullptr; ///< these three are null unless the picker is open
    CCLayerDialog* dialog_ = nullptr;
    engine::Node* tray_ = nullptr;
    engine::Vec2 slide_;
};
