// What AddressSanitizer has to know about the Java virtual machine and the desktop's libraries.

#ifdef __SANITIZE_ADDRESS__

/// The virtual machine raises SIGSEGV on purpose and handles it itself. Its thread-local storage is also of a kind
/// whose bounds the sanitizer guesses wrongly, which crashes the leak check.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:intercept_tls_get_addr=0";
}

/// None of these frees what it holds for the process, and they keep their pointers in forms that cannot be followed.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:/lib/jvm/\n"
           "leak:libdbus\n"
           "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Keeps the graphics driver loaded: what its globals hold would look leaked once they were unmapped.
extern "C" int dlclose(void*)
{
    return 0;
}

#endif
