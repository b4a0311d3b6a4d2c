/*
 * Calls static methods of one Java class by name. Each wrapper hands a method name to call or ask,
 * where the kind of argument and result decides the JNI signature, and lookUp then searches for
 * that pair anew on every call. Nothing is cached or shared between calls. A method that is not
 * found costs only a log line, and a question then answers null.
 */
#include "app/JavaCalls.h"

#include "engine/Java.h"
#include "engine/Log.h"

using engine::Java;

namespace {

std::optional<engine::JavaMethod> lookUp(const char* name, const char* signature)
{
    // Logged before the search, so that the name is on record even if the search does not come
    // back.
    engine::logLine("jni:%s", name);
    auto method = Java::get().findStatic("com/tollvane/util/U", name, signature);
    engine::logLine("%s", method ? "jni:此函数存在" : "jni:此函数不存在");
    return method;
}

// The signature and the arguments are passed on unchecked, so they have to agree in number and
// type. The overloads of call below keep each pair together.
void callVoid(const char* name, const char* signature, auto... argument)
{
    if (const auto method = lookUp(name, signature))
        Java::get().call(*method, argument...);
    // Written after a failed search as well; only the line from lookUp tells whether the method
    // was there.
    engine::logLine("jni-java函数执行完毕");
}

void call(const char* name)
{
    callVoid(name, "()V");
}

// Overload resolution picks the signature: an int leads here and to "(I)V", a jstring to the
// overload below. A Java method with the same name but other parameters is not found.
void call(const char* name, jint argument)
{
    callVoid(name, "(I)V", argument);
}

void call(const char* name, jstring argument)
{
    callVoid(name, "(Ljava/lang/String;)V", argument);
}

// Null stands for a missing method, so callers must be ready for it.
jstring ask(const char* name)
{
    const auto method = lookUp(name, "()Ljava/lang/String;");
    return method ? Java::get().callForString(*method) : nullptr;
}

} // namespace

// clang-format off
void javaSetMbuyProduct(int index)               { call("buyProduct", index); }
void javaSetMbonusNotify(int seconds)            { call("bonusNotify", seconds); }
void javaSetMshowRateDlg(int kind)               { call("showRateDlg", kind); }

void javaSetMumenOnEvent(jstring name)           { call("umenOnEvent", name); }
void javaSetMopenURL(jstring url)                { call("openURL", url); }
void javaSetMlogError(jstring text)              { call("logError", text); }
void javaSetMbuyItem(jstring productAndPlayer)   { call("buyItem", productAndPlayer); }
void javaSetMemptyDir(jstring path)              { call("emptyDir", path); }
void javaSetMupdateUrl(jstring url)              { call("updateUrl", url); }
void javaSetMinviteFriendsForCode(jstring json)  { call("inviteFriendsForCode", json); }

void javaVoidMinitTapjoy()                       { call("initTapjoy"); }
void javaVoidMinitAppflood()                     { call("initAppflood"); }
void javaVoidMfeedback()                         { call("feedback"); }
void javaVoidMinviteFriend()                     { call("inviteFriend"); }
void javaVoidMshowTapjoy()                       { call("showTapjoy"); }
void javaVoidMupdateMe()                         { call("updateMe"); }
void javaVoidMshowUploadAvatar()                 { call("showUploadAvatar"); }
void javaVoidMuploadAvatarFinish()               { call("uploadAvatarFinish"); }
void javaVoidMremoveAvatars()                    { call("removeAvatars"); }
void javaVoidMinitAppLovin()                     { call("initAppLovin"); }
void javaVoidMshowAppLovin()                     { call("showAppLovin"); }
void javaVoidMinitFyber()                        { call("initFyber"); }
// The text has to match the Java method's name letter for letter, whatever the C++ name looks
// like. A corrected spelling on one side alone would make the lookup fail.
void javaVoidMshowFayber()                       { call("showFayber"); }
void javaVoidMclickPokerAds()                    { call("clickPokerAds"); }

jstring javaGetMgetImei()                        { return ask("getImei"); }
jstring javaGetMgetUUID()                        { return ask("getUUID"); }
jstring javaGetMgetExtPath()                     { return ask("getExtPath"); }
jstring javaGetMgetAvatarPath()                  { return ask("getAvatarPath"); }
jstring javaGetMgetEmails()                      { return ask("getEmails"); }
// clang-format on
