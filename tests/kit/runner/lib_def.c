/* Two plain functions, neither marked dllexport in the source, unlike lib_a. */
int def_twice(int x) { return 2 * x; }
int def_hidden(int x) { return x; }
