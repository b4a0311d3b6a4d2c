-- The lobby of the classic machines. The library builds it; this adds the music, the way to the multiplayer games, the
-- alerts with the two badges, and the first-purchase offer.

local GameAPI = require("GameAPI")
local check = require("framework.check")
local ui = require("framework.ui")

local lobby = {}

-- In the 960x640 frame of the lobby's bars.
local ROOMS_BUTTON = {picture = "ui/choosers/rooms_btn.png", x = 385, y = 536}
local BINGO_BUTTON = {picture = "ui/choosers/bingo_btn.png", x = 575, y = 536}

local ALERT_CHECK_INTERVAL = 0.7 -- just longer than the cross-fade, so that the first check finds it over

local appEvents = NotificationObserver()

local function addDoor(scene, door, open)
    ui.button(scene.barMenu, door.picture, door.x, door.y, open)
end

local function showBadges(scene)
    local player = DataCenter:getInstance()
    scene:setMessageCount(player.msg_count)
    scene:setFriendRequestCount(player.friend_request_count)
end

--- Asks at once on arrival and on returning to the app, and otherwise as often as the server allows.
local function pollAlerts(scene)
    local overdue = true
    appEvents:observe("APP_ENTER_FOREGROUND", function() overdue = true end)
    ui.every(scene, ALERT_CHECK_INTERVAL, function()
        if not engine.isShowing(scene) then
            return
        elseif overdue then
            overdue = false
            scene:getAlert()
        else
            scene:intervalGetAlert()
        end
    end)
end

local function followAlerts(scene)
    local justArrived = true
    function GameAPI.onAlerts(reply)
        if not engine.isShowing(scene) then
            return
        end
        showBadges(scene)
        -- One popup is enough of a welcome: the offer waits for a visit without news.
        if justArrived and #check.table(reply.data) == 0 then
            Util:showFirstPaymentDialog()
        end
        justArrived = false
    end
end

function lobby.show()
    local scene = MainScene:create()
    addDoor(scene, ROOMS_BUTTON, game.chooseSocailSlots)
    addDoor(scene, BINGO_BUTTON, game.chooseBingos)
    followAlerts(scene)
    pollAlerts(scene)
    Util:replaceScene(Scene:create(scene))
    HotSoundUtil:mainBackMusic()
end

return lobby
