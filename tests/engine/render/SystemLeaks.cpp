// LeakSanitizer suppressions for the window tests: allocations the system's GL driver, X11,
// D-Bus and ICU libraries keep until the process ends. Frames of a driver already unloaded show
// as unknown modules, hence the catch-all on the driver's allocator entry points.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libicuuc.so\n"
           "leak:libLLVM\n"
           "leak:swrast_dri.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libX11.so\n"
           "leak:libSDL2\n"
           "leak:<unknown module>\n";
}
