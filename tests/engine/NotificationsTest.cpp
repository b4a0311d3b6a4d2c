/*
 * Checks who hears a broadcast by name, how often and in what order. The callbacks append to a
 * local list or string, which has to outlive the observers that refer to it, and the tests compare
 * that record after posting.
 */
#include "EngineTest.h"

#include "engine/Notifications.h"

namespace engine {
namespace {

using NotificationsTest = EngineTest;

TEST_F(NotificationsTest, ARegistrationCountsOnceAndEndsWithItsHolder)
{
    std::vector<Object*> heard;
    {
        NotificationObserver observer;
        for (int time = 0; time < 2; ++time)
            observer.observe("paid", [&](Object* object) { heard.push_back(object); });
        postNotification("paid", scene);
        postNotification("other");
    }
    postNotification("paid");

    EXPECT_THAT(heard, testing::ElementsAre(scene));
}

TEST_F(NotificationsTest, ObserversMayComeAndGoDuringABroadcast)
{
    std::string heard;
    auto first = std::make_unique<NotificationObserver>();
    NotificationObserver second, third, late;
    first->observe("news", [&] {
        // Destroys the observer whose callback is running, yet the captures are still used below,
        // so the broadcast must keep that callback alive.
        first.reset();
        second.stop("news");
        late.observe("news", [&] { heard += "late "; });
        heard += "first ";
    });
    second.observe("news", [&] { heard += "second "; });
    third.observe("news", [&] { heard += "third "; });

    postNotification("news");
    EXPECT_EQ(heard, "first third ");
    postNotification("news");
    EXPECT_EQ(heard, "first third third late ");
}

} // namespace
} // namespace engine
