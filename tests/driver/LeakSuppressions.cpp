// The software GL driver keeps a context's scratch memory after the context is
// destroyed, which the leak checker reports once a test has booted with a window.
// The leak is the driver's, not ours, so it is named here rather than hidden.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
