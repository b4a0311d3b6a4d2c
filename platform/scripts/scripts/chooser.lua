-- The two screens on which the player picks a multiplayer game: the slot rooms and the bingo rooms.

local GameAPI = require("GameAPI")
local packs = require("packs")
local ui = require("framework.ui")

local chooser = {}

local ART = "ui/choosers/"

-- A game's name is the one that Util.goToSocailGame knows. Its folder holds its pack and names its card.
local SLOT_ROOMS = {
    art = "rooms",
    asksForRoomType = true, -- in a dialog, which needs this screen behind it
    {name = "wheel", folder = "wheel"},
    {name = "wow", folder = "wow"},
    {name = "horse", folder = "horse_racing"},
}
local BINGO_ROOMS = {
    art = "bingo",
    {name = "bingo egypt", folder = "egypt_bingo"},
    {name = "bingo pirate", folder = "pirate_bingo"},
    {name = "bingo magic", folder = "magic_bingo"},
}

local BAR_Y = 604
local CARD_Y = 300
local CARD_GAP = 300
local CARD_STAGGER = 0.08
local GREY = Color(110, 110, 110)

local show

-- A purchase still under way when the player left a room settles here, and the purse follows it.
local walletEvents = NotificationObserver()

local function backToLobby()
    game.main(true)
end

local function addTitleBar(screen, hall)
    local center = engine.windowCenter()
    Util:scaleToFullScreen(ui.picture(screen, ART .. hall.art .. "_bg.png", center.x, center.y))
    ui.picture(screen, ART .. hall.art .. "_title.png", center.x, BAR_Y - 14)
    ui.button(ui.menu(screen), ART .. "lobby_btn.png", 90, BAR_Y, backToLobby)

    local purse = ui.picture(screen, ART .. "coins.png", 2 * center.x - 125, BAR_Y)
    local function coins()
        return Util:smartFormatCoins(DataCenter:getInstance():getCoin())
    end
    local label = ui.fit(ui.label(purse, coins(), 24, purse:width() / 2 + 18, purse:height() / 2), purse:width() - 70)
    walletEvents:observe("ACCOUNT_CHANGED", function()
        if engine.isAlive(label) then
            label:setText(coins())
            ui.fit(label, purse:width() - 70)
        end
    end)
end

local function addKing(card, name)
    local player = DataCenter:getInstance()
    local plate = ui.picture(card, ART .. "king.png", card:width() / 2, 134)
    local y = plate:height() / 2
    ui.place(plate, AvatarView:create(player:getSocialKingAvatar(name), 34, 34), 62, y)
    ui.fit(ui.label(plate, player:getSocialKingNick(name), 18, 150, y), 120)
end

local function addDownloadBadge(card)
    local badge = ui.picture(card, ART .. "download.png", card:width() - 30, 27)
    local function drift(dy)
        return engine.sineInOut(engine.moveBy(0.6, Vec2(0, dy)))
    end
    badge:run(engine.forever(engine.sequence(drift(6), drift(-6))))
end

local function enter(hall, name, room, pack)
    local function join()
        Util:goToSocailGame(name, room.root, nil)
    end
    local function comeBack()
        show(hall)
    end
    local function comeBackAndJoin()
        show(hall, join)
    end

    if packs.isMissing(pack) then
        packs.download(pack, hall.asksForRoomType and comeBackAndJoin or join, comeBack)
    else
        join()
    end
end

local function addCard(menu, hall, position, rooms)
    local player = DataCenter:getInstance()
    local name, folder = hall[position].name, hall[position].folder
    local room = rooms[name]
    local pack = room and {folder = folder, url = room.packUrl, version = room.packVersion}
    local x = engine.windowCenter().x + (position - (#hall + 1) / 2) * CARD_GAP

    local card = ui.button(menu, ART .. "card_" .. folder .. ".png", x, CARD_Y, function()
        enter(hall, name, room, pack)
    end)
    ui.popIn(card, position * CARD_STAGGER)

    if not player:isSocialOpen(name) or not packs.isOffered(pack) then
        card:setEnabled(false)
        card:setColor(GREY)
        ui.picture(card, ART .. "closed.png", card:width() / 2, card:height() / 2)
        return
    end
    if player:haveKing(name) then
        addKing(card, name)
    end
    if packs.isMissing(pack) then
        addDownloadBadge(card)
    end
end

local function addCardsWhenListed(screen, hall)
    local center = engine.windowCenter()
    local spinner = ui.picture(screen, "ui/images/loading1.png", center.x, CARD_Y)
    spinner:run(engine.forever(engine.rotateBy(0.2, 45)))
    local menu = ui.menu(screen)

    GameAPI.getRooms(function(rooms)
        if not engine.isAlive(screen) then
            return
        end
        spinner:removeFromParent()
        if not rooms then
            ui.offerRetry(screen, "ERROR!", "Unable to reach game server.Please check your connection and try again.",
                          function() addCardsWhenListed(screen, hall) end, backToLobby)
            return
        end
        for position = 1, #hall do
            addCard(menu, hall, position, rooms)
        end
    end)
end

function show(hall, onEntered)
    local screen = ScriptLayer:create()
    addTitleBar(screen, hall)
    addCardsWhenListed(screen, hall)
    screen:setHandler(function(event)
        if event == "back" then
            backToLobby()
        elseif event == "entered" and onEntered then
            onEntered()
        end
    end)
    Util:replaceScene(Scene:create(screen))
    HotSoundUtil:mainBackMusic()
end

function chooser.showSlotRooms()
    show(SLOT_ROOMS)
end

function chooser.showBingoRooms()
    show(BINGO_ROOMS)
end

return chooser
