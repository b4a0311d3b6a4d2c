// What AddressSanitizer has to know about the Java virtual machine and the font library.

#ifdef __SANITIZE_ADDRESS__

/// The virtual machine raises SIGSEGV on purpose and handles it itself.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0";
}

/// Neither frees what it holds for the process, and both keep their pointers in forms that cannot be followed.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:/lib/jvm/\n"
           "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
