-- The requests that the scripts make of the game server, two of them on the library's behalf.

local check = require("framework.check")
local http = require("framework.http")

local GameAPI = {}

local avatarsUnderWay = {}

local function withToken(path)
    return Util:getServerUrl() .. path .. "/token/" .. engine.urlEncode(DataCenter:getInstance().token)
end

--- Hears each reply to `getAlerts`, after the layers that observe "ALERTS_UPDATE" have shown its alert.
function GameAPI.onAlerts(reply) end

function GameAPI.getAlerts()
    http.getAnswer(withToken("alerts/list"), function(reply, text)
        if not reply then
            return
        end
        local player = DataCenter:getInstance()
        player.msg_count = check.number(reply.msg_count)
        player.friend_request_count = check.number(reply.friend_request_count)
        engine.postNotification("ALERTS_UPDATE", text)
        GameAPI.onAlerts(reply)
    end)
end

--- Fetches a picture into the avatar cache, once however many views ask for it, and announces it.
function GameAPI.downloadAvatar(id)
    local file = Util:getAvatarImage(id)
    if file == "" or avatarsUnderWay[id] then
        return
    end
    avatarsUnderWay[id] = true
    http.get(Util:getServerUrl() .. "/avatar/view/avatarId/" .. engine.urlEncode(id), function(request)
        avatarsUnderWay[id] = nil
        if request and request:saveResponseData(file) > 0 then
            engine.postNotification("AVATAR_UPDATE", id)
        end
    end)
end

--- Registers the kinds of room with the player record, then calls `done` with each one's server root and pack by its
--- name, or with nil when the server cannot be reached.
function GameAPI.getRooms(done)
    http.getAnswer(withToken("social/games"), function(answer)
        if not answer then
            return done(nil)
        end
        local player = DataCenter:getInstance()
        local rooms = {}
        player:clearSocialConfigure()
        for _, group in ipairs({"slots", "bingos"}) do
            for _, entry in ipairs(check.table(answer[group])) do
                entry = check.table(entry)
                local name, king = check.text(entry.name), check.table(entry.king)
                player:addSocialConfigure(name, check.flag(entry.open), king.id and check.text(king.id) or "0",
                                          check.text(king.nick), check.text(king.avatar))
                rooms[name] = {
                    root = check.text(entry.root),
                    packUrl = check.text(entry.zip_url),
                    packVersion = check.number(entry.zip_version),
                }
            end
        end
        done(rooms)
    end)
end

return GameAPI
