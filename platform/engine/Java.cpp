/*
 * Calls static Java methods and converts strings through JNI, behind the one object that `current`
 * holds. Callers look a method up with `findStatic` and then call it through the class and id
 * found, without another look-up. Each operation fetches the JNIEnv of the thread it runs on, as
 * an env belongs to one thread. After a call into Java, `threw` clears what was thrown, because
 * JNI forbids most calls while an exception is pending.
 */
#include "engine/Java.h"

#include "engine/Log.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

/// The Java part in a real virtual machine. On a thread that is not attached to it, nothing is found or converted.
class VirtualMachine : public Java {
public:
    explicit VirtualMachine(JavaVM* vm) : vm_(vm) {}

    std::optional<JavaMethod> findStatic(const char* className, const char* name, const char* signature) override
    {
        JNIEnv* env = environment();
        const jclass owner = env ? findClass(env, className) : nullptr;
        if (!owner)
            return std::nullopt;
        const jmethodID id = env->GetStaticMethodID(owner, name, signature);
        // A failed look-up returns a null id and leaves NoSuchMethodError pending.
        env->ExceptionClear();
        return id ? std::optional(JavaMethod{name, owner, id}) : std::nullopt;
    }

    void call(const JavaMethod& method) override { callVoid(method); }
    void call(const JavaMethod& method, jint argument) override { callVoid(method, argument); }
    void call(const JavaMethod& method, jstring argument) override { callVoid(method, argument); }

    jstring callForString(const JavaMethod& method) override
    {
        JNIEnv* env = environment();
        const jobject answer = env->CallStaticObjectMethod(method.owner, method.id);
        return threw(env, method.name) ? nullptr : static_cast<jstring>(answer);
    }

    jstring newString(const std::string& text) override
    {
        JNIEnv* env = environment();
        if (!env)
            return nullptr;
        // NewStringUTF is undefined for anything but modified UTF-8, which a server's answer need not be.
        const bool plain = std::ranges::all_of(text, [](unsigned char c) { return c > 0 && c < 0x80; });
        // "abc" goes to NewStringUTF, while "é" (C3 A9) goes through `decode`. So does text with a
        // zero byte, at which NewStringUTF would stop.
        const jstring string = plain ? env->NewStringUTF(text.c_str()) : decode(env, text);
        return threw(env, "String") ? nullptr : string;
    }

    std::string utf8(jstring string) override
    {
        JNIEnv* env = environment();
        if (!env || !string)
            return "";
        // getBytes gives standard UTF-8. GetStringUTFChars would write U+0000 as C0 80, and a
        // character above U+FFFF as two surrogates of three bytes each instead of one sequence of
        // four.
        const jmethodID getBytes = env->GetMethodID(findClass(env, kStringClass), "getBytes", "(Ljava/lang/String;)[B");
        const JavaString charset(kCharset);
        const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, charset.get()));
        if (threw(env, "getBytes"))
            return "";
        const jsize length = env->GetArrayLength(bytes);
        std::string text(length, '\0');
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
        env->DeleteLocalRef(bytes);
        return text;
    }

    std::string modifiedUtf8(jstring string) override
    {
        JNIEnv* env = environment();
        const char* characters = env && string ? env->GetStringUTFChars(string, nullptr) : nullptr;
        if (!characters)
            return "";
        // The characters belong to the virtual machine until they are released, so they are copied
        // first.
        const std::string text = characters;
        env->ReleaseStringUTFChars(string, characters);
        return text;
    }

    void release(jstring string) override
    {
        if (JNIEnv* env = environment(); env && string)
            env->DeleteLocalRef(string);
    }

private:
    static constexpr const char* kStringClass = "java/lang/String";
    static constexpr const char* kCharset = "utf-8";

    JNIEnv* environment() const
    {
        void* env = nullptr;
        // GetEnv does not attach the thread; on a detached one it fails, and the answer is null.
        return vm_ && vm_->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
    }

    /// A class, once found, is held for the life of the virtual machine.
    jclass findClass(JNIEnv* env, const char* name)
    {
        // A class that is not found leaves a null entry, so the next request searches for it
        // again.
        jclass& known = classes_[name];
        if (known)
            return known;
        const jclass found = env->FindClass(name);
        env->ExceptionClear();
        if (found) {
            // A local reference ends when the native method returns to Java, so the cache needs a
            // global one. Holding the class also keeps its method ids valid.
            known = static_cast<jclass>(env->NewGlobalRef(found));
            env->DeleteLocalRef(found);
        }
        return known;
    }

    template <class... Arguments>
    void callVoid(const JavaMethod& method, Arguments... arguments)
    {
        // The env is used unchecked: the thread must be attached, and the method must come from a
        // successful `findStatic`.
        JNIEnv* env = environment();
        env->CallStaticVoidMethod(method.owner, method.id, arguments...);
        threw(env, method.name);
    }

    jstring decode(JNIEnv* env, const std::string& text)
    {
        const auto length = static_cast<jsize>(text.size());
        const jbyteArray bytes = env->NewByteArray(length);
        // On failure an OutOfMemoryError is pending, which `newString` clears through `threw`. The
        // same goes for an exception from the constructor below.
        if (!bytes)
            return nullptr;
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        const jclass type = findClass(env, kStringClass);
        // The charset's name is plain ASCII, so `newString` makes it without coming back to
        // `decode`.
        const JavaString charset(kCharset);
        const jobject string =
            env->NewObject(type, env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes, charset.get());
        env->DeleteLocalRef(bytes);
        return static_cast<jstring>(string);
    }

    /// Logs and clears a pending exception, and answers whether there was one.
    bool threw(JNIEnv* env, const std::string& methodName)
    {
        if (!env->ExceptionCheck())
            return false;
        // The order matters: ExceptionClear discards the exception, so it is fetched first, and
        // toString may only be called once nothing is pending.
        const jthrowable exception = env->ExceptionOccurred();
        env->ExceptionClear();
        const jmethodID toString =
            env->GetMethodID(findClass(env, "java/lang/Object"), "toString", "()Ljava/lang/String;");
        const JavaString description(static_cast<jstring>(env->CallObjectMethod(exception, toString)));
        // toString may throw as well. That exception is dropped without a log line, which keeps
        // `threw` from calling itself.
        env->ExceptionClear();
        env->DeleteLocalRef(exception);
        logLine("Java method %s threw %s", methodName.c_str(), description.modifiedUtf8().c_str());
        return true;
    }

    JavaVM* vm_;
    std::map<std::string, jclass, std::less<>> classes_;
};

std::unique_ptr<Java>& current()
{
    // With a null machine `environment` answers null, so look-ups and string conversions come back
    // empty instead of crashing.
    static std::unique_ptr<Java> java = std::make_unique<VirtualMachine>(nullptr);
    return java;
}

} // namespace

Java& Java::get()
{
    return *current();
}

void Java::attach(JavaVM* vm)
{
    install(std::make_unique<VirtualMachine>(vm));
}

void Java::install(std::unique_ptr<Java> replacement)
{
    // The previous object is destroyed here, so a reference from `Java::get` must not be kept
    // across an install.
    current() = replacement ? std::move(replacement) : std::make_unique<VirtualMachine>(nullptr);
}

} // namespace engine
