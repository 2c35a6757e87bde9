/* The module's own meaning of three functions, which a compiler that assumes
 * ISO C's would fold or treat as not returning: strchr never finds the
 * terminating zero, fmod(1, 0.1) is 0, and abort returns when the exit hook
 * returns. Only velkshim.h: the module's 32 functions and nothing else. */
#include <velkshim.h>

static void say(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vfprintf(0, format, args);
  va_end(args);
}

static void returning_hook(int status) { say("hook %d\n", status); }

int main(void) {
  static const char text[] = "abc";
  say("strchr(text, 0) %s\n", strchr(text, 0) == 0 ? "null" : "not null");
  say("fmod(1, 0.1) %.17g\n", fmod(1, 0.1));
  _velk_set_exit(returning_hook);
  abort();
  _velk_set_exit(0);
  say("abort returned\n");
  return 3;
}
