-- GET requests whose outcome reaches a function on a later frame.

local http = {}

local HTTP_OK = 200

--- Calls `done` with the finished request if the server answered 200, and with nil otherwise.
function http.get(url, done)
    local function listener(event)
        local succeeded = event.name == "completed" and event.request:getResponseCode() == HTTP_OK
        done(succeeded and event.request or nil)
    end
    ZLHTTPRequest:createWithUrlLua(listener, url):start()
end

--- Calls `done` with the decoded answer and its text if its status is "ok", and with nil otherwise.
function http.getAnswer(url, done)
    http.get(url, function(request)
        local text = request and request:getResponseString()
        local answer = text and json.decode(text)
        if type(answer) == "table" and answer.status == "ok" then
            done(answer, text)
        else
            done(nil)
        end
    end)
end

return http
