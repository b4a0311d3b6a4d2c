-- The art of the multiplayer games, which is downloaded on the first visit. A pack is {folder, url, version}. Packs hold
-- only pictures and sounds: their folders never join the Lua path.

local ui = require("framework.ui")

local packs = {}

local LOADING_SCENE_TAG = 8888
local BAR_Y = 62

local function managerFor(pack)
    local manager = ZLAssetsManager()
    manager:setStoragePath(PlatformAPI:getExtpath())
    manager:setDirname(pack.folder)
    manager:setPackageUrl(pack.url)
    manager:setLastVersion(pack.version)
    return manager
end

function packs.isMissing(pack)
    local manager = managerFor(pack)
    local missing = manager:checkUpdate()
    manager:delete()
    return missing
end

--- Whether the manager would start on it at all; if not, it would never say so.
function packs.isOffered(pack)
    return pack.version ~= 0 and pack.url:find(".zip", 1, true) ~= nil
end

--- Adds a progress bar to the screen and returns the function that moves it.
local function addProgressBar(screen)
    local x = engine.windowCenter().x
    ui.picture(screen, "ui/choosers/download_track.png", x, BAR_Y)
    local bar = ui.place(screen, ProgressBar:create("ui/choosers/download_bar.png"), x, BAR_Y)
    local label = ui.label(screen, "0 %", 22, x, BAR_Y)
    return function(percent)
        bar:setPercent(percent)
        label:setText(percent .. " %")
    end
end

--- Downloads a pack behind a loading screen, then calls `onReady`; or `onBack` if the player gives up.
function packs.download(pack, onReady, onBack)
    local screen = PreLoading:create()
    local showProgress = addProgressBar(screen)
    local manager = managerFor(pack)

    local function start()
        showProgress(0)
        manager:deleteVersion()
        manager:update()
    end

    local function leave(onward)
        if manager then
            manager:delete()
            manager = nil
            onward()
        end
    end

    manager:setListener(function(event)
        if event.name == "progress" then
            showProgress(event.percent)
        elseif event.name == "completed" then
            showProgress(100)
            screen:finishInit()
        else
            ui.offerRetry(screen, "DOWNLOAD FAILED", "Failed to download the resource files. Please try it again.",
                          start, function() leave(onBack) end)
        end
    end)

    screen:setListener(function(event)
        if event.name == "LoadResource" then
            start()
        else
            leave(event.name == "LoadFinish" and onReady or onBack)
        end
    end)

    local scene = Scene:create(screen)
    scene:setTag(LOADING_SCENE_TAG)
    Util:replaceScene(scene)
end

return packs
