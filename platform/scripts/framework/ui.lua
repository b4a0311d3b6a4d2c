-- One-line builders for screens. Each adds a node to `parent`, centred on (x, y), and returns it.

local ui = {}

local FONT = "Arial-BoldMT"
local PRESSED = Color(150, 150, 150)

function ui.place(parent, node, x, y)
    node:setPosition(x, y)
    parent:add(node)
    return node
end

function ui.picture(parent, file, x, y)
    return ui.place(parent, Sprite:create(file), x, y)
end

function ui.label(parent, text, size, x, y)
    return ui.place(parent, Label:create(text, FONT, size), x, y)
end

function ui.menu(parent)
    return ui.place(parent, Menu:create(), 0, 0)
end

function ui.button(menu, file, x, y, onTap)
    local function tapped()
        HotSoundUtil:click()
        onTap()
    end
    return ui.place(menu, SpriteMenuItem:create(file, PRESSED, tapped), x, y)
end

--- Shrinks a node that is wider than `width`.
function ui.fit(node, width)
    node:setScale(math.min(1, width / math.max(node:width(), 1)))
    return node
end

function ui.popIn(node, delay)
    node:setScale(0)
    node:run(engine.sequence(engine.delay(delay), engine.backOut(engine.scaleTo(0.35, 1))))
end

--- Calls `action` every so many seconds for as long as the node is on stage.
function ui.every(node, seconds, action)
    node:run(engine.forever(engine.sequence(engine.delay(seconds), CallAction:create(action))))
end

--- Offers to try again what has failed.
function ui.offerRetry(parent, title, text, retry, giveUp)
    local box = ZLConfirmDlg:create()
    box:setTitle(title)
    box:setContent(text)
    box:setOkString("Retry")
    box:setCancelString("Cancel")
    box:setOkFunc(CallAction:create(retry))
    box:setCloseFunc(CallAction:create(giveUp))
    parent:add(box)
    box:show()
end

return ui
