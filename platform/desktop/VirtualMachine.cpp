/*
 * Loads the Java virtual machine at run time and calls static Java methods with C++ values. The
 * same argument list yields both the JNI signature and the values, with strings converted by
 * toJava and results by fromJava. Java exceptions are picked up by rethrow, which clears them and
 * throws a C++ exception instead. All of it relies on env_, which is valid only on the thread that
 * ran the constructor.
 */
#include "desktop/VirtualMachine.h"

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace desktop {
namespace {

constexpr const char* kOptions[] = {
    "-Xrs",   // Ctrl-C and SIGTERM are SDL's, which turns them into an orderly exit
    "-Xss8m", // the whole game runs on this thread's stack
    "-Xmx64m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData", "-Djava.awt.headless=true",
};

constexpr const char* kStringType = "Ljava/lang/String;";
constexpr const char* kArgumentTypes[] = {"I", "F", kStringType}; // in the order of VirtualMachine::Argument

// Builds the signature by which JNI finds a method: two floats and no result give "(FF)V", no
// arguments and a bool give "()Z". Any other Result is taken to be a string.
template <class Result>
std::string signatureOf(std::initializer_list<VirtualMachine::Argument> arguments)
{
    std::string signature = "(";
    for (const auto& argument : arguments)
        signature += kArgumentTypes[argument.index()];
    return signature + ")" + (std::is_void_v<Result> ? "V" : std::is_same_v<Result, bool> ? "Z" : kStringType);
}

// The environment variable takes precedence over the path built into the program. The library is
// never closed, because the machine's code is needed from then on.
auto findCreateFunction()
{
    const char* chosen = std::getenv("VELLAMORA_JDK");
    const std::string library = std::string(chosen ? chosen : VELLAMORA_JDK) + "/lib/server/libjvm.so";
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    void* create = handle ? dlsym(handle, "JNI_CreateJavaVM") : nullptr;
    // dlsym runs only if dlopen succeeded, so dlerror describes whichever of the two failed.
    if (!create)
        throw std::runtime_error(std::string("no Java virtual machine: ") + dlerror());
    // Only the type comes from the JNI header; the program need not be linked against the library.
    return reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create);
}

/// Frees the local references made during its life.
class LocalFrame {
public:
    // This thread does not return to Java between calls, so without a frame the references of each
    // call would pile up for as long as the game runs.
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(kCapacity); }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }

private:
    // Each string argument takes four references in toJava, besides the class and a possible
    // result.
    static constexpr int kCapacity = 32;
    JNIEnv* env_;
};

} // namespace

VirtualMachine::VirtualMachine(const std::filesystem::path& classPath)
{
    // The option below only points at these characters, so the string must live until the machine
    // has been created.
    const std::string classPathOption = "-Djava.class.path=" + classPath.string();
    std::vector<JavaVMOption> options{{const_cast<char*>(classPathOption.c_str())}};
    for (const char* option : kOptions)
        options.push_back({const_cast<char*>(option)});

    // JNI_FALSE makes the start fail on an option that the machine does not know.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    if (findCreateFunction()(&vm_, reinterpret_cast<void**>(&env_), &arguments) != JNI_OK)
        throw std::runtime_error("the Java virtual machine did not start");
}

VirtualMachine::~VirtualMachine()
{
    // Waits for Java threads that are not daemons to finish.
    vm_->DestroyJavaVM();
}

template <class Result>
Result VirtualMachine::call(const char* className, const char* method, std::initializer_list<Argument> arguments)
{
    // Lives until after the result has been copied to C++, and is released on a throw as well.
    const LocalFrame frame(env_);
    const jclass owner = env_->FindClass(className);
    // Checked after each lookup, because a failed one gives null and leaves an exception pending,
    // with which further lookups are not allowed.
    rethrow();
    const jmethodID id = env_->GetStaticMethodID(owner, method, signatureOf<Result>(arguments).c_str());
    rethrow();

    // JNI reads these values by the signature alone and checks no types, so their order and kinds
    // must match what signatureOf made of the same list.
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        if (const int* whole = std::get_if<int>(&argument))
            values.push_back({.i = *whole});
        else if (const float* real = std::get_if<float>(&argument))
            values.push_back({.f = *real});
        else
            values.push_back({.l = toJava(std::get<std::string>(argument))});
    }

    if constexpr (std::is_void_v<Result>) {
        env_->CallStaticVoidMethodA(owner, id, values.data());
        rethrow();
    } else if constexpr (std::is_same_v<Result, bool>) {
        const bool result = env_->CallStaticBooleanMethodA(owner, id, values.data());
        // The result means nothing if the method threw, so this comes before its use.
        rethrow();
        return result;
    } else {
        const jobject result = env_->CallStaticObjectMethodA(owner, id, values.data());
        rethrow();
        return fromJava(result);
    }
}

// The template's body is visible only here, so other files can link to just these three results. A
// new one needs its own line, and a branch in call and signatureOf.
template void VirtualMachine::call(const char*, const char*, std::initializer_list<Argument>);
template bool VirtualMachine::call(const char*, const char*, std::initializer_list<Argument>);
template std::string VirtualMachine::call(const char*, const char*, std::initializer_list<Argument>);

// Through bytes, because JNI's own modified UTF-8 has no four-byte characters, and a player may type one.
jstring VirtualMachine::toJava(const std::string& text)
{
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env_->NewByteArray(length);
    env_->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = env_->FindClass("java/lang/String");
    // Naming the encoding keeps the result independent of the machine's default character set.
    const jobject string = env_->NewObject(type, env_->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                                           env_->NewStringUTF("utf-8"));
    rethrow();
    return static_cast<jstring>(string);
}

std::string VirtualMachine::fromJava(jobject string)
{
    // A caller cannot tell null from an empty string.
    if (!string)
        return "";
    const char* characters = env_->GetStringUTFChars(static_cast<jstring>(string), nullptr);
    // The characters belong to the machine, so they are copied before being released.
    const std::string text = characters;
    env_->ReleaseStringUTFChars(static_cast<jstring>(string), characters);
    return text;
}

void VirtualMachine::rethrow()
{
    if (!env_->ExceptionCheck())
        return;
    const jthrowable exception = env_->ExceptionOccurred();
    // Cleared before toString is looked up and called, as JNI forbids both while an exception is
    // pending; the local reference keeps the object alive.
    env_->ExceptionClear();
    const jmethodID toString = env_->GetMethodID(env_->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const jobject description = env_->CallObjectMethod(exception, toString);
    // Drops an exception thrown by toString itself, which would otherwise stay pending into the
    // next JNI call.
    env_->ExceptionClear();
    throw std::runtime_error(fromJava(description));
}

} // namespace desktop
