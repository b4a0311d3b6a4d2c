-- The first script. It defines what the library calls (`game` and `GameAPI`) and shows the sign-in screen.

local chooser = require("chooser")
local lobby = require("lobby")

GameAPI = require("GameAPI")

game = {
    main = lobby.show,
    chooseSocailSlots = chooser.showSlotRooms,
    chooseBingos = chooser.showBingoRooms,
}

local signIn = GameLoading:create()
signIn:setHandler(function(event)
    if event == "menuToMain" then
        game.main()
    end
end)
Util:replaceScene(Scene:create(signIn))
