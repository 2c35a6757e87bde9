/* Exits with lib_a(1): lib_gone gives 41, lib_a makes it 42. */
__declspec(dllimport) int lib_a(int);
int main(void) { return lib_a(1); }
