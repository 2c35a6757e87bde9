/* Adds one to what the imported lib_b returns for x. */
__declspec(dllimport) int lib_b(int);
__declspec(dllexport) int lib_a(int x) { return lib_b(x) + 1; }
