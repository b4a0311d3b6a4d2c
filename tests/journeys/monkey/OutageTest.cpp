/*
 * Puts dialogs with chosen buttons in front of an otherwise empty scene and checks whether Outage
 * finds a way out among them. Each case builds its dialog and then asks showsWayOut, which only
 * looks: it taps nothing and does not silence the server.
 */
#include "journeys/monkey/Outage.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "journeys/monkey/Gremlin.h"
#include "ui/CCLayerDialog.h"

using namespace engine;

namespace {

/// What the outage check takes for a way out when a dialog is in front of the room.
class WayOutInFront : public Tour {
protected:
    struct Answer {
        const char* text;
        bool enabled = true;
    };

    void showDialog(const std::vector<Answer>& answers)
    {
        // A new scene for each call, so that no dialog of an earlier case stays in front.
        Scene* scene = Scene::create();
        Director::get().replaceScene(scene);
        playFrames();
        auto* dialog = scene->add(CCLayerDialog::create());
        float x = 320;
        for (const Answer& answer : answers) {
            auto* button = dialog->menu()->addAt(MenuItem::create({200, 60}, [] {}), {x, 320});
            button->addAt(Label::create(answer.text, "Arial", 28), {100, 30});
            button->setEnabled(answer.enabled);
            x += 320;
        }
        playFrames();
    }

    // Declared before the outage, which keeps a reference to it.
    Gremlin gremlin{server, 1};
    Outage outage{*this, gremlin, 1};
};

TEST_F(WayOutInFront, IsALiveButtonThatLeavesOrPutsTheQuestionAway)
{
    startInLobby();
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        bool wayOut;
    };
    // Texts are matched whole and in lower case: "Cancel" counts as "cancel", while "Bingo" and
    // "RETRY" match nothing, so the third case hangs on its disabled Cancel alone.
    const Case cases[] = {
        {"a question the player asked for", {{"Bingo"}, {"Cancel"}}, true},
        {"the question whether to leave", {{"Leave"}, {"Cancel"}}, true},
        {"a question whose cancel reaches nothing", {{"Bingo"}, {"Cancel", false}}, false},
        {"a box that only tries again", {{"RETRY"}}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        showDialog(each.answers);
        EXPECT_EQ(outage.showsWayOut(), each.wayOut);
    }
}

} // namespace
