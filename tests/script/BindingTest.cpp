/*
 * Drives the script binding from Lua text and checks the outcome from both sides: by asserts
 * inside the snippets, and by C++ expectations on the data centre and the recorded Java calls.
 * run() passes when a snippet raises nothing, and expectErrors() when each snippet raises an error
 * that holds the given text; both go through errorOf(), which takes the message from the log.
 * Globals that a snippet sets, such as `list` or `kept`, stay in the interpreter, so later
 * snippets of a test depend on earlier ones and their order matters.
 */
#include "core/DataCenter.h"
#include "engine/Lua.h"
#include "engine/Surface.h"
#include "support/LibraryTest.h"

using namespace testing;

/// The scripts' interface as a script meets it, with none of the game's own scripts running.
class BindingTest : public LibraryTest {
protected:
    // The surface is created before a script runs, and `player` is left as a global so that each
    // test's snippets can use it without fetching it again.
    BindingTest()
    {
        Java_engine_Surface_created(nullptr, nullptr, 960, 640);
        engine::Lua::get().runString("player = DataCenter:getInstance()");
    }

    /// The error that the statements raise; empty when they raise none.
    std::string errorOf(const std::string& statements)
    {
        // The message is read from the end of the log, so runString must have logged the error
        // before it returns false. back() on an empty log would be undefined.
        return engine::Lua::get().runString(statements) ? "" : logLines().back();
    }

    // Comparing the message with an empty text, instead of testing a flag, puts the Lua error
    // itself into the failure output beside the statements.
    void run(const std::string& statements) { EXPECT_EQ(errorOf(statements), "") << statements; }

    // Runs the cases in order in one interpreter, so a case may change what the next one sees. The
    // expectation doesn't stop the loop, so one run reports each case that fails.
    void expectErrors(std::initializer_list<std::pair<const char*, const char*>> cases)
    {
        // Lua names a chunk after the first line of its source. With an empty first line the name
        // holds none of the statements, so "setTitle" in an expected error can only match the
        // message proper.
        for (const auto& [statements, error] : cases) {
            // The message begins with the statements themselves, which must not be what matches.
            const std::string message = errorOf(std::string("\n") + statements);
            EXPECT_THAT(message, HasSubstr(error)) << statements;
        }
    }
};

TEST_F(BindingTest, ValuesCrossInBothDirections)
{
    // Each value needs a conversion or a wide type: 2^40 + 1 and 2^33 don't fit in 32 bits, the
    // text '7' becomes a number, the number 12 becomes text, and -2.9 loses its fraction towards
    // zero and gives -2.
    run("player:setCoin(2^40 + 1); player.level = '7'; player.experience = 2^33; player.name = 12; player.like = -2.9");
    EXPECT_EQ(std::tuple(dataCenter().getCoin(), dataCenter().level, dataCenter().experience, dataCenter().name,
                         dataCenter().like),
              std::tuple((1LL << 40) + 1, 7, 1LL << 33, "12", -2));
    // The coins set above are 1099511627777, and the last two digits are shown as the fraction:
    // 10,995,116,277.77. A static field such as betableAccessToken must read back what the script
    // wrote.
    run(R"(assert(Util:formatCoins(player:getCoin()) == "10,995,116,277.77")
           assert(Util:getServerUrl() == "https://game.invalid/" and #Util:getGamekey() == 32)
           Util.betableAccessToken = "kept"
           assert(Util.betableAccessToken == "kept")
           PlatformAPI:buyItem("gems", nil))");
    // The nil argument raises no error on its way to Java and adds no text of its own to the
    // recorded call.
    EXPECT_THAT(java.calls("buyItem"), ElementsAre("gems||"));
}

TEST_F(BindingTest, AWrongCallRaisesAnError)
{
    // The colon passes the class or object as the first argument, so in Util:replaceScene(nil) the
    // scene is argument #2. The messages tell a value of the wrong type from one that is nil. The
    // last case fails in Lua itself: MainScene has no createScene, so the script calls nil.
    expectErrors({
        {"player.level = 'high'", "invalid type in variable assignment"},
        {"player:addCoin('many')", "error in function 'addCoin'"},
        {"player:saveData(true)", "error in function 'saveData'"},
        {"Util:replaceScene(Node:create())", "error in function 'replaceScene'"},
        {"Util:showCoinsAnim(Node:create(), 1, nil, Vec2(0, 0), nil)", "error in function 'showCoinsAnim'"},
        {"ZLAssetsManager():setListener(nil)", "'LUA_FUNCTION' expected"},
        {"CCLayerDialog.show(nil)", "invalid 'self' in function 'show'"},
        {"Util:replaceScene(nil)", "argument #2 is nil or freed in function 'replaceScene'"},
        {"CCScrollLayer:create(ArrayObject:create())", "error in function 'create'"},
        {"MainScene.createScene()", "attempt to call"},
    });
}

TEST_F(BindingTest, AnOverloadFallsBackToTheEarlierOne)
{
    // The same create() accepts an array with two numbers and an array with one; a call that
    // doesn't fit one form has to be tried against the other before an error is raised. `heard` is
    // declared as a local beside `scroller`, so the handler writes to the variable that the assert
    // reads. The handler is set before the move, and the assert follows at once, so the event has
    // to arrive during moveToNextPage().
    run(R"(local function pages()
               local array = ArrayObject:create()
               array:add(Node:create())
               array:add(Node:create())
               return array
           end
           assert(CCScrollLayer:create(pages(), 300, 200):getTotalScreens() == 2)
           CCScrollLayer:create(ArrayObject:create(), 0)
           local scroller, heard = CCScrollLayer:create(pages(), 0)
           scroller:setHandler(function(...) heard = table.concat({...}, " ") end)
           scroller:moveToNextPage()
           assert(heard == "pageChanged 2", heard))");
}

TEST_F(BindingTest, AFreedObjectRaisesAnErrorInsteadOfCrashing)
{
    // Neither the dialog nor the sprite gets a parent, so nothing keeps them beyond the frame.
    // They are globals because the snippets after the frame still need the names.
    run("dialog, sprite = ZLConfirmDlg:create(), Sprite:create('a.png'); list = vector_Sprite__(); "
        "list:push_back(sprite)");
    // Checked before the frame as well, so that the later nil is known to come from the freeing
    // and not from a list that never held the sprite.
    run("assert(list[0] == sprite and engine.isAlive(sprite))");
    // Running frames frees the objects that have no owner. Being in the list doesn't count as
    // owning, so the sprite goes too.
    runFrames();
    // The list must not hand out the address of the freed sprite: its entry reads as nil.
    run("assert(list[0] == nil and not engine.isAlive(sprite))");
    // A freed object is reported by its role: as 'self' when the call is made on it, and as a
    // numbered argument when it is passed to another class's function.
    expectErrors({
        {"dialog:setTitle('late')", "invalid 'self' in function 'setTitle'"},
        {"Util:setPos(sprite, 0, 0)", "argument #2 is nil or freed in function 'setPos'"},
    });
}

TEST_F(BindingTest, WhatAScriptDeletesIsFreedOnce)
{
    // Both constructors are followed by an explicit delete(), after which the collector must not
    // free the object again. The one made by class() is left to the collector. If a deleted object
    // were freed a second time during collectgarbage(), `kept` could be lost when it sits at the
    // same address, and its element would no longer read "still here".
    run(R"(for _, class in ipairs({ZLAssetsManager, vector_string_, vector_Sprite__}) do
               for _, constructor in ipairs({"new", "new_local"}) do
                   class[constructor](class):delete()
               end
               class()
           end
           kept = vector_string_:new() -- may well get the address of a deleted one
           kept:push_back("still here")
           collectgarbage()
           assert(kept[0] == "still here")
           kept:delete())");
    // `kept` still refers to the object deleted at the end of the snippet above, so both using it
    // and deleting it again must raise an error.
    expectErrors({{"kept:size()", "invalid 'self' in function 'size'"}, {"kept:delete()", "invalid 'self'"}});
}

TEST_F(BindingTest, ListsCountFromZeroAndRefuseOtherPositions)
{
    // Assigning to position 0 replaces the element and adds none, so the size stays 1.
    run("list = vector_string_(); list:push_back('a'); list[0] = 'b'; assert(list[0] == 'b' and list:size() == 1)");
    // The list holds one element here, so 1 is the first position past its end. The case that
    // clears the list comes last because it empties it for good; position 0 is refused from then
    // on.
    expectErrors({
        {"return list[1]", "index out of range"},
        {"list[-1] = 'c'", "index out of range"},
        {"list:clear(); return list[0]", "index out of range"},
    });
}

TEST_F(BindingTest, APointArrayRefersToItsPointsAndFeedsALinePainter)
{
    // Unlike the lists, a point array counts from 1, and its unset places read as nil. It refers
    // to the points and doesn't copy them: setting first.x to 9 afterwards shows in points[1].x,
    // where a copy would still give 1. The second point has no other reference in the script, so
    // only the array can keep it through collectgarbage().
    run(R"(points = PointArray.new(3)
           assert(PointArray.size(points) == 3 and points[1] == nil)
           local first = Vec2(1, 2)
           points[1] = first
           PointArray.set(points, 2, Vec2(3, 4))
           first.x = 9
           collectgarbage()
           assert(points[1].x == 9 and PointArray.get(points, 2).y == 4)
           SlotDrawLine:create():addLineLua(Color(255, 0, 0), points))");
    // With three places, 0 and 4 are the nearest positions outside the range on either side. The
    // others pass a value of the wrong kind: a colour for a point, a plain table or a single point
    // for an array.
    expectErrors({
        {"return points[0]", "index out of range"},
        {"points[4] = Vec2(0, 0)", "index out of range"},
        {"points[1] = Color(0, 0, 0)", "point expected"},
        {"PointArray.new(-1)", "negative size"},
        {"PointArray.free({})", "bad argument #1"},
        {"SlotDrawLine:create():addLineLua(Color(0, 0, 0), Vec2(0, 0))", "'PointArray' expected"},
    });
}

TEST_F(BindingTest, AListenerHearsEachWayARequestEnds)
{
    // Two addresses are prepared, one answered in full and one held back.
    server().answer("list", R"({"rooms": [{"open": true}, null, 2.5]})");
    server().answer("slow", "half of this arrives");
    // Without the stall the answer could complete before the script's cancel(), and the request
    // would end in the wrong way.
    server().stall("slow");
    // Each request ends in one way: the first completes, the second fails on its address, and the
    // third is cancelled after its start. The listener files the response text under the event's
    // name, in a global that the check below reads.
    run(R"(heard = {}
           local function listener(event) heard[event.name] = event.request:getResponseString() end
           ZLHTTPRequest:createWithUrlLua(listener, Util:getServerUrl() .. "list"):start()
           ZLHTTPRequest:createWithUrlLua(listener, "no url"):start()
           slow = ZLHTTPRequest:createWithUrlLua(listener, Util:getServerUrl() .. "slow")
           slow:start()
           slow:cancel())");
    // The outcomes arrive after the snippet has returned, so they can be read only once the
    // requests have settled.
    settle();
    // An event that never came would leave nil, so comparing with an empty text also proves that
    // the listener was called. The half answer of the cancelled request isn't passed on. A JSON
    // null leaves a gap at 2 and keeps 2.5 at 3, and text that isn't JSON decodes to nil without
    // raising.
    run(R"(assert(heard.failed == "" and heard.cancelled == "")
           local rooms = json.decode(heard.completed).rooms
           assert(rooms[1].open == true and rooms[2] == nil and rooms[3] == 2.5 and json.decode("<html>") == nil))");
}

// The first string of an entry names functions and `vars` names fields. Functions are looked up by
// plain indexing, so inherited ones count, while rawget demands a getter and a setter in the
// class's own tables. That is why barMenu and option are listed for both BaseMainScene and
// MainScene. An entry with an empty string only requires the class to exist. The names that are
// absent are collected, so one failure shows them together. The count of 22 has to change when a
// class is added to the table or removed from it.
TEST_F(BindingTest, EveryClassOffersWhatTheScriptsMayUse)
{
    // What the scripts may call on each class, and which fields they may read and write.
    run(R"(local interface = {
               GameBet = {vars = "bet totalBet won freeSpin"},
               ZLAlertLayer = {"create getAlert intervalGetAlert showLoading hideLoading"},
               DataCenter = {"getCoin getGem addCoin saveData loadData isSound isMusic setSoud setMusic setCoin setGem " ..
                             "setBetStr getBetData getInstance clearSocialConfigure addSocialConfigure isSocialOpen " ..
                             "getSocialKingNick getSocialKingAvatar haveKing",
                             vars = "boostIndex show_ads launchNum rateShowed show_tapjoy playerId lifetime_spins " ..
                                    "experience level_max_xp level level_up unlock_slot default_denomination " ..
                                    "credits_to_award tickets_to_award bonuse_timeout leveled_up_bonus avatar name " ..
                                    "token like tickets bonus_level msg_count friend_request_count available_ver " ..
                                    "must_last_ver submitSpinData cureentPage"},
               GameLoading = {"create"},
               MainScene = {"create setMessageCount setFriendRequestCount", vars = "barMenu option"},
               Util = {"getInstance int2Str float2Str replaceScene getServerUrl getGamekey timeNow setPos " ..
                       "smartFormatCoins formatNumber formatCoins formatCoins2 formatChipsInteger gameExit " ..
                       "goToSocailGame isFileExist getAvatarImage scaleToFullScreen showCoinsAnim backSceneNoExit " ..
                       "backTheSceneNoExit resetSpriteImage isBetableEnabled isSocialTournament showFirstPaymentDialog",
                       vars = "betableAccessToken"},
               MPaymentObserver = {""},
               PlatformAPI = {"getExtpath getUUID getKey initTapjoy initAppflood feedback inviteFriend initUMENG " ..
                              "showRateDlg buyIAP eventLog startChartboostSDK showChartboostAds showTapjoy " ..
                              "paymentFinish freeCoinsFinish googlePayFinish buyItem iosPayFinish doIosPayFinish " ..
                              "showUpdate openURL openGallary uplodAvatar uploadAvatrFinish getAvatarDir bonusNotify " ..
                              "idleTimerDisabled"},
               CCLayerDialog = {"create dismiss dismissAndRemove show animShow removeTouch addMenuItem showLoading " ..
                                "hideLoading enableTouch showCoinsAnim getHandlerPriority setHandlerPriority addLayer"},
               BaseMainScene = {"create createScene showLoading hideLoading arrowLeftCallback arrowRightCallback " ..
                                "setMessageCount setFriendRequestCount",
                                vars = "m_left_arrow m_right_arrow m_coming_soon barMenu option"},
               vector_string_ = {"clear size .geti .seti push_back new new_local .call delete"},
               vector_Sprite__ = {"clear size .geti .seti push_back new new_local .call delete"},
               CCScrollLayer = {"create init move2Page getTotalScreens moveToPage moveToNextPage moveToPreviousPage"},
               HotSoundUtil = {"startFreeSpin freeEnd freespin reelStop winning fireup hotFast hotStart summary " ..
                               "bigwin reelSpecialStop1 reelSpecialStop2 reelSpecialStop3 reelSpecialStop4 " ..
                               "reelSpecialStop5 levelup click noMoney mainBackMusic coinFly dropcoin bonusWin " ..
                               "wheelroll wheelroll2 spinBackMusic bonusVoice freeSpinBackMusic unloadAllEffect"},
               ZLAssetsManager = {"new new_local .call delete checkUpdate update getPackageUrl setPackageUrl " ..
                                  "getLastVersion setLastVersion setDirname deleteVersion getStoragePath " ..
                                  "setStoragePath setListener"},
               PersonalDlg = {"create showPlayerInfo"},
               SlotDrawLine = {"create addLineLua setShowLineNum setLine addShowLine"},
               PreLoading = {"create scene addLoadCount addImageAsync finishInit setListener"},
               AvatarView = {"create"},
               BigEventDlg = {"create setUrl show"},
               ZLConfirmDlg = {"create close setContent setTitle setOkString setCancelString setCloseFunc setOkFunc " ..
                               "onlyShowOk setDuration"},
               ZLPayDialog = {"create animShow closeWaiting setCloseToRemove"},
           }
           local missing, classes = {}, 0
           for name, members in pairs(interface) do
               classes = classes + 1
               local class = _G[name]
               if type(class) ~= "table" then
                   table.insert(missing, name)
               else
                   for member in members[1] and members[1]:gmatch("%S+") or function() end do
                       if type(class[member]) ~= "function" then table.insert(missing, name .. "." .. member) end
                   end
                   for field in (members.vars or ""):gmatch("%S+") do
                       local getters, setters = rawget(class, ".get"), rawget(class, ".set")
                       if not (getters and getters[field] and setters and setters[field]) then
                           table.insert(missing, name .. "." .. field)
                       end
                   end
               end
           end
           assert(classes == 22 and #missing == 0, "not offered: " .. table.concat(missing, ", ")))");
}
