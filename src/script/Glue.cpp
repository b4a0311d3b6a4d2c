/*
 * Gives the generated script binding what the native classes lack: checks that raise Lua errors,
 * conversions for functions and point arrays, and small adapters around engine calls. Arguments
 * pass through the checks first, and the adapters then work on plain pointers. Freed engine
 * objects show up here as null.
 */
#include "script/Glue.h"

#include "engine/Director.h"

using namespace engine;

namespace script {

void pushObject(lua_State* state, void* object, const char* type)
{
    // Object is the first base of every bound class, which tolua++'s untyped pointers rely on throughout.
    Lua::get().push(state, LuaObject{static_cast<Object*>(object), type});
}

void requireObject(lua_State* state, const void* object, int argument, const char* function)
{
    if (!object)
        luaL_error(state, "argument #%d is nil or freed in function '%s'", argument, function);
}

void requireIndex(lua_State* state, int index, std::size_t size)
{
    // Positions count from zero: a list of 3 takes 0 to 2. The sign is tested first, and the error
    // names argument 2, so the index must be the script function's second argument.
    luaL_argcheck(state, index >= 0 && std::cmp_less(index, size), 2, "index out of range");
}

int tolua_isfunction(lua_State* state, int index, int, tolua_Error* error)
{
    if (lua_isfunction(state, index))
        return 1;
    *error = {.index = index, .array = 0, .type = "LUA_FUNCTION"};
    return 0;
}

LuaFunction tolua_tofunction(lua_State* state, int index, int)
{
    return {state, index};
}

int isPointArray(lua_State* state, int index, const char* type, int, tolua_Error* error)
{
    if (PointArray::at(state, index))
        return 1;
    *error = {.index = index, .array = 0, .type = type};
    return 0;
}

PointArray* toPointArray(lua_State* state, int index, void*)
{
    return PointArray::at(state, index);
}

void disownFirstArgument(lua_State* state)
{
    // tolua++ lists what the collector is to delete by address.
    lua_getfield(state, LUA_REGISTRYINDEX, "tolua_gc");
    // The address is read while the userdata still holds it; emptying comes last for that reason.
    // Setting nil deletes the entry, and the final pop leaves the stack as it was.
    lua_pushlightuserdata(state, tolua_tousertype(state, 1, nullptr));
    lua_pushnil(state);
    lua_rawset(state, -3);
    lua_pop(state, 1);
    Lua::emptyUserdata(state, 1);
}

bool isAlive(const Object* object)
{
    // A null test is enough, because the userdata of a freed object holds null.
    return object != nullptr;
}

bool isShowing(const Node* node)
{
    return node && node->isOnStage() && !Director::get().isChangingScene();
}

void addChild(Node* parent, Node* child, int z)
{
    parent->add(child, z);
}

void setHandler(Node* node, LuaFunction handler)
{
    Lua::get().setHandler(*node, std::move(handler));
}

void postText(const std::string& name, const std::string& text)
{
    postNotification(name, StringObject::create(text));
}

void observeFromScript(NotificationObserver* observer, const std::string& name, LuaFunction handler)
{
    observer->observe(name, std::function<void()>(std::move(handler)));
}

void setOkAction(ZLConfirmDlg* dialog, const CallAction* action)
{
    // Without an action the dialog gets an empty function, which also replaces one set earlier.
    dialog->setOkFunc(action ? action->function() : LuaFunction());
}

void setCloseAction(ZLConfirmDlg* dialog, const CallAction* action)
{
    dialog->setCloseFunc(action ? action->function() : LuaFunction());
}

CCScrollLayer::Pages pagesOf(const ArrayObject* array)
{
    CCScrollLayer::Pages pages;
    // Elements that are not nodes are skipped, so a page's number can be lower than its place in
    // the array.
    for (std::size_t i = 0; i < array->size(); ++i)
        if (Node* page = array->at<Node>(i))
            pages.push_back(page);
    return pages;
}

} // namespace script
