/*
 * Counts the draw calls PartwiseNode needs for small groups of pictures. Each test builds or moves
 * groups, and drawCalls() runs frames before it reads the renderer's figures, so the count
 * reflects the latest change.
 */
#include "rooms/PartwiseDrawing.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/LibraryTest.h"

namespace {

using namespace engine;

class PartwiseDrawing : public LibraryTest {
protected:
    PartwiseDrawing() { Director::get().replaceScene(Scene::create(groups)); }

    /// A card of two pictures: a background and, on it, a face.
    Node* addCard(Vec2 position)
    {
        Sprite* card = groups->addAt(Sprite::create(background), position);
        card->addAt(Sprite::create(face), card->size().center());
        return card;
    }

    int drawCalls()
    {
        runFrames();
        return Renderer::get().statistics().drawCalls;
    }

    // Each call makes a texture of its own, so blue and red pictures can't share a draw call.
    static Texture* plain(Color color)
    {
        return Texture::create({40, 40}, [=] { return Image{40, 40, std::vector<Color>(1600, color)}; });
    }

    Ref<Texture> background = plain(colors::kBlue);
    Ref<Texture> face = plain(colors::kRed);
    PartwiseNode* groups = PartwiseNode::create({960, 640});
};

TEST_F(PartwiseDrawing, CardsApartShareTheirCallsAndCardsOnEachOtherKeepTheirOrder)
{
    addCard({100, 100});
    Node* second = addCard({300, 100});
    addCard({500, 100});
    EXPECT_EQ(drawCalls(), 2) << "every background, then every face";

    // 20 and 10 away from the first card, less than the 40 of a side, so they overlap. Three cards
    // of two pictures then cost 6 calls, the distant third card included.
    second->setPosition({120, 110});
    EXPECT_EQ(drawCalls(), 6) << "card after card while two overlap";

    second->setPosition({300, 100});
    second->addAt(ClippingNode::create({0, 0, 10, 10}), {0, 0})->add(Sprite::create(face));
    EXPECT_EQ(drawCalls(), 3) << "what clips is drawn whole, and ends a call";
}

TEST_F(PartwiseDrawing, TextComesAfterThePicturesOfItsStep)
{
    Sprite* box = groups->addAt(Sprite::create(background), {100, 100});
    box->add(Label::create("$0", "Arial", 20));
    // These backgrounds sit one node deeper than the box's, yet share its call: an empty node
    // takes up no step.
    for (const float x : {300, 500})
        groups->addAt(Node::create(), {x, 100})->add(Sprite::create(background));
    EXPECT_EQ(drawCalls(), 2) << "the backgrounds in one call, and the text";
}

} // namespace
