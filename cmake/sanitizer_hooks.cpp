// Linked into every program of a sanitizer build, so that the leak check reports only the game's own leaks.

/// The graphics drivers keep memory in their globals, which would count as lost once they were unloaded.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
