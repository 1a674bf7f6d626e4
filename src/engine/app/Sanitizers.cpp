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

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
