-- Teaches the tolua++ generator the library's types and its rules of safety. The functions named are in Glue.h.

_basic["int64_t"] = "number"
_basic["LuaFunction"] = "function"

-- The engine watches every object that a script has seen, and empties its userdata when it is freed.
_base_push_functions["Object"] = "pushObject"

-- Only the collector deletes these, so no reference to one can dangle.
for _, class in ipairs({"Vec2", "Color", "NotificationObserver"}) do
    _collect[class] = "tolua_collect_" .. class
end

_is_functions["PointArray"] = "isPointArray"
_to_functions["PointArray"] = "toPointArray"

function pre_call_hook(f)
    local name = f.lname or f.name
    for position, argument in ipairs(f.args) do
        if argument.ptr == "*" and not isbasic(argument.type) and not argument.name:find("^optional") then
            local index = f:inclass() and position + 1 or position
            output(("   requireObject(tolua_S,%s,%d,\"%s\");\n"):format(argument.name, index, name))
        end
    end
    if f.name == "operator[]" or f.name == "operator&[]" then
        output("   requireIndex(tolua_S,index,self->size());\n")
    end
end
