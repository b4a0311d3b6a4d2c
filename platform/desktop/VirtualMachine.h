#pragma once

#include <jni.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <variant>

namespace desktop {

/// The Java virtual machine, started on the calling thread, which alone may use it. A process can have only one, ever.
class VirtualMachine {
public:
    using Argument = std::variant<int, float, std::string>;

    /// Throws `std::runtime_error` when no virtual machine can be started.
    explicit VirtualMachine(const std::filesystem::path& classPath);
    VirtualMachine(const VirtualMachine&) = delete;
    VirtualMachine& operator=(const VirtualMachine&) = delete;
    ~VirtualMachine();

    /// Calls a static method that answers `Result`: void, bool or std::string (empty for null). A Java exception
    /// becomes a `std::runtime_error`.
    template <class Result = void>
    Result call(const char* className, const char* method, std::initializer_list<Argument> arguments = {});

private:
    jstring toJava(const std::string& text);
    std::string fromJava(jobject string);
    void rethrow();

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
};

} // namespace desktop
