// LeakSanitizer and the window tests: the system's GL driver (Mesa's software rasteriser with
// LLVM), X11, D-Bus and ICU keep allocations to the end of the process, and the driver's
// modules are unloaded before the leak check runs, so their frames read as unknown modules that
// no suppression can name. Leak checking is therefore off in this program only; AddressSanitizer
// still checks every access, and every other test program keeps leak checking on.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
