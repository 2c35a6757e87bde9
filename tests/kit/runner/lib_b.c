/* Hands x to the imported lib_gone and returns its result unchanged. */
__declspec(dllimport) int lib_gone(int);
__declspec(dllexport) int lib_b(int x) { return lib_gone(x); }
