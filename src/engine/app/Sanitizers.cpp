// What the leak checker must know of the libraries, built in so that it holds however a program is started.
#ifdef __SANITIZE_ADDRESS__

// A graphics driver that is unloaded takes along the globals through which its caches are reachable.
extern "C" int dlclose(void*) {
    return 0;
}

// These keep process-wide caches until exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

// This runtime guesses where a loaded library's thread-local storage lies, and crashes at exit when it guesses wrong.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
