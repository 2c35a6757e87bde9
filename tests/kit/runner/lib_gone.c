/* Ends the import chain: lib_b(1) gets 41 from here. */
__declspec(dllexport) int lib_gone(int x) { return x + 40; }
