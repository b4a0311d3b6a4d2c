/*
 * Receives the calls that Java makes into the native code and passes them on to the engine,
 * PlatformAPI and Util. Loading the library hands over the virtual machine, which the string
 * conversions here depend on; the first surface then launches the application. The other entries
 * are thin: they turn Java strings into std::string, make one call and convert its result back.
 * The virtual machine finds them by their exported names, so renaming a function or its Java class
 * breaks the link.
 */
#include "app/JniEntries.h"

#include "app/GameApplication.h"
#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "engine/Configuration.h"
#include "engine/Java.h"
#include "engine/Notifications.h"
#include "engine/Renderer.h"
#include "engine/Surface.h"

namespace {

std::string fromJava(jstring string)
{
    return engine::Java::get().utf8(string);
}

jstring toJava(const std::string& text)
{
    return engine::Java::get().newString(text);
}

} // namespace

// The virtual machine runs this once, while it loads the library and before it calls another
// native method from it. The returned number is the JNI version that the library asks for.
jint JNI_OnLoad(JavaVM* vm, void*)
{
    engine::Java::attach(vm);
    return JNI_VERSION_1_4;
}

void Java_engine_Surface_created(JNIEnv*, jclass, jint width, jint height)
{
    auto& director = engine::Director::get();
    // The application exists from the first surface on, so its absence marks a fresh start. The
    // size is set before the launch, so that the application can rely on it while it starts.
    if (!director.application()) {
        director.setSurfaceSize({width, height});
        director.launch(std::make_unique<GameApplication>());
        return;
    }
    // The GL context was lost and made anew; the scenes and the scripts go on as they were.
    engine::Renderer::contextRecreated();
    // Sent after the renderer has dealt with the new context, so that listeners which draw or load
    // pictures meet a usable one.
    engine::postNotification("event_come_to_foreground");
}

jstring Java_com_tollvane_util_C_k(JNIEnv*, jclass)
{
    return toJava(engine::configuration().storeKey);
}

jstring Java_com_tollvane_util_C_u(JNIEnv*, jclass, jstring data, jstring signature)
{
    return toJava(Util::getPayUrl(fromJava(data), fromJava(signature)));
}

jstring Java_com_tollvane_util_C_u2(JNIEnv*, jclass, jstring data, jstring userId)
{
    return toJava(Util::getAmazonPayUrl(fromJava(data), fromJava(userId)));
}

void Java_com_tollvane_util_C_p(JNIEnv*, jclass, jlong credits, jlong gems, jlong tickets)
{
    PlatformAPI::googlePayFinish(credits, gems, tickets);
}

void Java_com_tollvane_util_C_p2(JNIEnv*, jclass, jstring json)
{
    PlatformAPI::googlePayFinish2(fromJava(json));
}

void Java_com_tollvane_util_C_backSceneNoExit(JNIEnv*, jclass)
{
    Util::backSceneNoExit();
}

void Java_com_tollvane_util_C_uploadAvatar(JNIEnv*, jclass, jint code, jstring path)
{
    PlatformAPI::uplodAvatar(code, fromJava(path));
}

jstring Java_com_tollvane_util_C_clickRate(JNIEnv*, jclass)
{
    return toJava(Util::clickRate());
}

jstring Java_com_tollvane_util_C_activeRate(JNIEnv*, jclass)
{
    return toJava(Util::activeRate());
}

// The count or code from Util is reduced to yes or no: any value above zero is true.
jboolean Java_com_tollvane_util_C_tjEnable(JNIEnv*, jclass)
{
    return Util::tapjoyEnable() > 0;
}

jstring Java_com_tollvane_util_C_uid(JNIEnv*, jclass)
{
    return toJava(Util::getUserId());
}

jint Java_com_tollvane_util_C_version(JNIEnv*, jclass)
{
    return Util::APP_VERSION;
}
