/*
 * Follows friend requests, the friends' list and the messages through the lobby's dialogs and
 * checks the server's side as well. Two devices share one server, so one player can ask and the
 * other can answer. Answers are delayed or replaced to see that a late one touches only the row
 * and the tab it belongs to. Names serve to find rows, and a button is then pressed within that
 * row alone.
 */
#include "journeys/social/SocialJourney.h"

#include "lobby/social/FriendCell.h"
#include "lobby/social/PersonalDlg.h"
#include "server/services/Friends.h"
#include "server/services/Messages.h"

#include <ranges>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class Friends : public SocialJourney {
protected:
    using SocialJourney::SocialJourney;

    void openFriends() { tap("main_friends_btn.png"); }

    void search(const std::string& code)
    {
        tap("textedit.png");
        // The backspaces clear what an earlier search left: without them Ann's id would be
        // appended to "12x".
        type(std::string(10, '\b') + code + "\n");
        tap("SEARCH");
    }

    void pressInRowOf(const char* name, const char* button)
    {
        // The name is looked up inside a friend's row, and the button then only beside that name,
        // since every row has buttons with the same texts.
        tap(Target(button).in(waitFor(Target(name).in(ofType<FriendCell>()))->parent()));
    }

    std::vector<std::string> listedNames()
    {
        std::vector<std::string> names;
        for (engine::Node* row : findAll(ofType<FriendCell>()))
            names.push_back(textsIn(row).at(0));
        return names;
    }

    void answerFriendsWith(const std::string& rows)
    {
        // `rows` is a list of JSON objects separated by commas, and may be empty for a player
        // without friends.
        server.replaceNextAnswer("user/getfriends", R"({"status": "ok", "friends": [)" + rows + "]}");
    }
};

/// Two players, from the server's first id: its own, or one of twenty digits that the server writes as text.
class TwoPlayers : public Friends, public testing::WithParamInterface<server::PlayerId> {
protected:
    TwoPlayers() : Friends({.firstPlayerId = GetParam(), .playerIdsAsText = GetParam() != kAnn}) {}

    const server::PlayerId ann = GetParam();
    // Relies on the server giving ids in succession, so Ann's device must start first. The
    // twenty-digit id does not fit a signed 64-bit number, but adding one still fits an unsigned
    // one.
    const server::PlayerId bob = ann + 1;

    void shoot(const std::string& name) { screenshot(ann == kAnn ? name : "long_id_" + name); }
};

const server::PlayerId kServersFirstId = server::Options().firstPersonId;

INSTANTIATE_TEST_SUITE_P(Ids, TwoPlayers,
                         testing::Values(kServersFirstId, server::PlayerId{18'446'744'073'709'551'000u}),
                         [](const auto& test) { return test.param == kServersFirstId ? "Short" : "TwentyDigits"; });

TEST_P(TwoPlayers, FindAcceptAndRemoveEachOther)
{
    startInLobby();
    server.player()->name = "Ann";
    switchDevice(1);
    startInLobby();
    server.player(bob)->name = "Bob";

    openFriends();
    tap("tab_search.png");
    waitFor(std::to_string(bob));
    search("12x");
    waitFor("NO RESULTS");
    search(std::to_string(ann));
    waitFor("Ann");
    EXPECT_FALSE(shows("NO RESULTS"));
    shoot("friends_search");
    tap("VIEW");
    tap("ADD\nFRIEND");
    tap("OK");
    waitFor("REMOVE\nFRIEND");

    switchDevice(0);
    startInLobby();
    // Bob's request comes on top of the two that a new player starts with. Accepting it brings the
    // badge down to 2.
    EXPECT_EQ(badgeOn("main_friends_btn.png"), "3");
    openFriends();
    waitFor("Bob");
    play(0.5f);
    shoot("friends_requests");
    pressInRowOf("Bob", "ACCEPT");
    tap("OK");
    waitUntilGone("Bob");
    EXPECT_EQ(badgeOn("main_friends_btn.png"), "2");

    tap("tab_friends.png");
    waitFor("Bob");
    play(0.5f);
    shoot("friends_list");
    pressInRowOf("Bob", "VIEW");
    tap("REMOVE\nFRIEND");
    tap("OK");
    waitFor("ADD\nFRIEND");
    closeDialog();
    waitUntilGone("Bob");
    // Removing a friend also clears the request that began the friendship, so Bob does not count
    // as still asking.
    EXPECT_FALSE(server.service<server::Friends>()->hasAsked(*server.player(bob), *server.player(ann)));
}

TEST_F(Friends, LateAnswerSettlesItsOwnRequestOnAnyTab)
{
    startInLobby();
    openFriends();
    server.delayNextAnswer("acceptfriend", 5s);
    pressInRowOf("Tiger Lily", "ACCEPT");
    tap("OK");
    // Opens a question about another row while the first answer is on its way. That answer must
    // take away Tiger Lily's row and leave Koala Kim's.
    pressInRowOf("Koala Kim", "IGNORE");
    tap("CANCEL");
    waitUntilGone("Tiger Lily");
    EXPECT_THAT(listedNames(), ElementsAre("Koala Kim"));

    server.delayNextAnswer("ignorefriend", 5s);
    pressInRowOf("Koala Kim", "IGNORE");
    tap("OK");
    tap("tab_search.png");
    waitUntil("the badge to go", [&] { return badgeOn("main_friends_btn.png").empty(); });
    // The answer arrives while the search tab is open, and must change the badge without writing
    // into that tab.
    EXPECT_FALSE(shows("NO RESULTS"));
    tap("tab_request.png");
    waitFor("YOU HAVE NO REQUESTS");
}

TEST_F(Friends, OnlineFriendsComeFirstAndTabsWaitForTheList)
{
    startInLobby();
    openFriends();
    answerFriendsWith(R"({"playerName": "W"}, {"playerName": "X", "online": true},
                         {"playerName": "Y", "online": true}, {"playerName": "Z"})");
    tap("tab_friends.png");
    waitFor("Z");
    // Online friends go to the front, the later one first, so Y stands before X. The others keep
    // the server's order.
    EXPECT_THAT(listedNames(), ElementsAre("Y", "X", "W", "Z"));

    server.delayNextAnswer("getfriendrequests", 5s);
    tap("tab_request.png");
    tap("tab_search.png");
    // While the requests are still loading, a tap on another tab has no effect.
    EXPECT_FALSE(shows("SEARCH"));

    waitFor("Koala Kim");
    play(5);
    answerFriendsWith("");
    tap("tab_friends.png");
    waitFor("$5000");
    screenshot("friends_none");
    tap("INVITE NOW");
    waitFor("Select All:");
}

TEST_F(Friends, RowActsOnlyWhereAndWhileItShows)
{
    startInLobby();
    // The range leaves out its end: fourteen players ask, the last of them 20019, whose row is
    // Bandit's.
    for (const server::PlayerId computer : std::views::iota(20006, 20020))
        server.service<server::Friends>()->ask(*server.player(computer), *server.player());
    openFriends();
    // Taken before any dragging, so that it stays a fixed point on the screen while the rows move
    // beneath it.
    const engine::Vec2 topButton = centreOf(Target("ACCEPT").nth(0));

    // The first row's button now lies above the table, under the title.
    dragFrom(topButton - engine::Vec2(280, 200), {0, 52}, 3);
    play(1);
    tapAt(topButton + engine::Vec2(0, 45));
    EXPECT_FALSE(shows("OK"));

    dragFrom(topButton - engine::Vec2(280, 300), {0, 600});
    play(3);
    server.recordRequests();
    pressInRowOf("Bandit", "IGNORE");
    // One tap must bring up one dialog, even after the rows have been scrolled.
    EXPECT_EQ(count("OK"), 1);
    tap("OK");
    waitUntilGone(Target("Bandit").in(ofType<FriendCell>()));
    EXPECT_THAT(server.requests("ignorefriend"), ElementsAre(testing::EndsWith("/20019")));
}

using Messages = SocialJourney;

TEST_F(Messages, BadgeLeadsToTheListNewestFirst)
{
    startInLobby();
    EXPECT_EQ(badgeOn("message.png"), "3");
    tap("message.png");
    waitForText("Welcome to Vellamora");
    EXPECT_EQ(badgeOn("message.png"), "");
    screenshot("messages");
    closeDialog();

    for (int number = 1; number <= 12; ++number)
        server.service<server::Messages>()->send(*server.player(), "Note " + std::to_string(number));
    tap("message.png");
    EXPECT_EQ(textsIn(ofType<engine::TableView>()).at(0), "Note 12");
    drag("Note 9", {0, 700});
    waitForText("Welcome to Vellamora");
    // The first row is no longer found once the list has been scrolled to its oldest message.
    EXPECT_FALSE(shows("Note 12"));
    closeDialog();

    server.replaceNextAnswer("message/list", R"({"status": "ok", "messages": []})");
    tap("message.png");
    waitFor("No Message");
}

} // namespace
