#pragma once

#include <jni.h>

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A static method of a Java class, as `Java::findStatic` found it.
struct JavaMethod {
    std::string name;
    jclass owner = nullptr;
    jmethodID id = nullptr;
};

/// The way from native code into the app's Java part. The process has one: the virtual machine that loaded the game's
/// library, or whatever a test installs in its place. No call leaves a Java exception pending: one that a called method
/// throws is logged and cleared, and that of a failed look-up is only cleared.
class Java {
public:
    virtual ~Java() = default;

    /// Until a virtual machine is attached, this finds no method and reads every string as empty.
    static Java& get();
    /// For `JNI_OnLoad`.
    static void attach(JavaVM* vm);
    /// Null goes back to having none.
    static void install(std::unique_ptr<Java> replacement);

    virtual std::optional<JavaMethod> findStatic(const char* className, const char* name, const char* signature) = 0;

    virtual void call(const JavaMethod& method) = 0;
    virtual void call(const JavaMethod& method, jint argument) = 0;
    virtual void call(const JavaMethod& method, jstring argument) = 0;
    /// A local reference that the caller releases; null when the method answers null or throws.
    virtual jstring callForString(const JavaMethod& method) = 0;

    /// A local reference, which the caller releases or returns to Java. Bytes that are no UTF-8 arrive as U+FFFD.
    virtual jstring newString(const std::string& text) = 0;
    /// The string as standard UTF-8; empty for null.
    virtual std::string utf8(jstring string) = 0;
    /// The string in JNI's modified UTF-8; empty for null.
    virtual std::string modifiedUtf8(jstring string) = 0;
    /// Deletes a local reference; null is allowed.
    virtual void release(jstring string) = 0;
};

/// Holds a local reference to a Java string until the end of the scope.
class JavaString {
public:
    explicit JavaString(jstring adopted) : string_(adopted) {}
    explicit JavaString(const std::string& text) : string_(Java::get().newString(text)) {}
    JavaString(const JavaString&) = delete;
    JavaString& operator=(const JavaString&) = delete;
    ~JavaString() { Java::get().release(string_); }

    jstring get() const { return string_; }
    std::string utf8() const { return Java::get().utf8(string_); }
    std::string modifiedUtf8() const { return Java::get().modifiedUtf8(string_); }

private:
    jstring string_;
};

} // namespace engine
