// Temporary entry until the message switch lands.
extern "C" __attribute__((visibility("default"))) long long PlugInMessageProc(int, wchar_t*, wchar_t*) { return 0; }
