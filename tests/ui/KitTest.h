#pragma once

#include "engine/EngineTest.h"
#include "engine/Files.h"
#include "engine/TextNode.h"

/// An empty scene with the game's own art, and a way to find what a dialog says.
class KitTest : public engine::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::files::prependSearchPath(VELLAMORA_ASSETS_DIR);
    }

    /// The visible label with that text; null when there is none.
    engine::Node* label(const std::string& text) const { return labelBelow(scene, text); }

    void tapLabel(const std::string& text)
    {
        engine::Node* found = label(text);
        ASSERT_TRUE(found) << text;
        tap(found->worldPosition());
    }

private:
    static engine::Node* labelBelow(engine::Node* node, const std::string& text)
    {
        if (!node->isVisible())
            return nullptr;
        if (auto* shown = dynamic_cast<engine::TextNode*>(node); shown && shown->text() == text)
            return node;
        for (engine::Node* child : node->children()) {
            if (engine::Node* found = labelBelow(child, text))
                return found;
        }
        return nullptr;
    }
};
