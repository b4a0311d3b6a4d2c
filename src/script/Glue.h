#pragma once

// All that the generated binding includes: the bound classes, and the hand-written pieces that it is built from.

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "core/ZL.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Lua.h"
#include "engine/Menu.h"
#include "engine/Notifications.h"
#include "engine/ProgressBar.h"
#include "engine/Values.h"
#include "lobby/BigEventDlg.h"
#include "lobby/GameLoading.h"
#include "lobby/MainScene.h"
#include "lobby/PreLoading.h"
#include "lobby/ZLPayDialog.h"
#include "lobby/social/PersonalDlg.h"
#include "net/HttpUtility.h"
#include "resources/ZLAssetsManager.h"
#include "script/Binding.h"
#include "script/SlotDrawLine.h"
#include "ui/AvatarView.h"
#include "ui/CCScrollLayer.h"
#include "ui/MessageDialogs.h"

#include <lua.hpp>
#include <tolua++.h>

#undef Mtolua_delete
#define Mtolua_delete(object) script::deleteOnce(tolua_S, object)

namespace script {

// ---- Crossing the border -------------------------------------------------------------------------------------------

/// Pushes an engine object, whose userdata will hold null once the object is freed.
void pushObject(lua_State* state, void* object, const char* type);

/// Raise a Lua error for an argument that is nil or freed, and for a position outside a list.
void requireObject(lua_State* state, const void* object, int argument, const char* function);
void requireIndex(lua_State* state, int index, std::size_t size);

/// In the form of tolua++'s own checks and conversions, for a function argument.
int tolua_isfunction(lua_State* state, int index, int hasDefault, tolua_Error* error);
engine::LuaFunction tolua_tofunction(lua_State* state, int index, int fallback);

/// The same for a `PointArray`, which is no type of tolua++'s.
int isPointArray(lua_State* state, int index, const char* type, int hasDefault, tolua_Error* error);
PointArray* toPointArray(lua_State* state, int index, void* fallback);

/// Empties the userdata that is argument 1 and takes it from the collector's care.
void disownFirstArgument(lua_State* state);

/// Deletes the object that is argument 1, so that neither the collector nor the script can reach it again.
template <class T>
void deleteOnce(lua_State* state, T* object)
{
    disownFirstArgument(state);
    delete object;
}

// ---- Types that exist for the scripts ------------------------------------------------------------------------------

/// The scripts' two lists. That of sprites does not keep them alive: a freed one reads as nil.
template <class T>
using vector = std::vector<std::conditional_t<std::is_pointer_v<T>, engine::Weak<std::remove_pointer_t<T>>, T>>;

/// An action that calls a script's function; also the form in which scripts hand a dialog its call-backs.
class CallAction : public engine::Action {
public:
    static CallAction* create(engine::LuaFunction function) { return engine::make<CallAction>(std::move(function)); }
    explicit CallAction(engine::LuaFunction function) : function_(std::move(function)) {}

    const engine::LuaFunction& function() const { return function_; }

private:
    void update(float) override { function_(); }

    engine::LuaFunction function_;
};

/// The root of a screen that a script builds. Its handler hears "entered" when the transition is over, and "back".
class ScriptLayer : public engine::Layer {
public:
    static ScriptLayer* create() { return engine::make<ScriptLayer>(); }
    ScriptLayer() { setBackKeyEnabled(true); }

    void onEnterTransitionDidFinish() override { engine::Lua::get().handlerOf (*this)({"entered"}); }
    void keyBackClicked() override { engine::Lua::get().handlerOf (*this)({"back"}); }
};

// ---- Members whose native form differs from the scripts' -----------------------------------------------------------

bool isAlive(const engine::Object* object);
/// Whether the node is on stage, with no change of scene under way.
bool isShowing(const engine::Node* node);

void addChild(engine::Node* parent, engine::Node* child, int z);
void setHandler(engine::Node* node, engine::LuaFunction handler);
void postText(const std::string& name, const std::string& text);
void observeFromScript(engine::NotificationObserver* observer, const std::string& name, engine::LuaFunction handler);

void setOkAction(ZLConfirmDlg* dialog, const CallAction* action);
void setCloseAction(ZLConfirmDlg* dialog, const CallAction* action);

/// The nodes among the array's elements.
CCScrollLayer::Pages pagesOf(const engine::ArrayObject* array);

CCScrollLayer* createScroller(const engine::ArrayObject* pages, auto... measures)
{
    return CCScrollLayer::create(pagesOf(pages), measures...);
}

bool initScroller(CCScrollLayer* scroller, const engine::ArrayObject* pages, auto... measures)
{
    return scroller->init(pagesOf(pages), measures...);
}

} // namespace script
