// What AddressSanitizer has to know about a process that holds a Java virtual machine.

#ifdef __SANITIZE_ADDRESS__

/// The virtual machine raises SIGSEGV on purpose and handles it itself.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0";
}

/// The virtual machine never frees what it holds for the process, and keeps the pointers where they cannot be seen.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:/lib/jvm/\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
