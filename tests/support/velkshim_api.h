// The module's exports with their signatures, as a table. The suite imports
// every entry by name; VELK_FILE and VELK_VA_LIST are supplied by the includer
// so that the same table can be checked against the public header.
#pragma once

#define VELKSHIM_EXPORT_TABLE(X)                                                   \
  X(_velk_exit, void, (int))                                                       \
  X(_velk_set_exit, void, (void (*)(int)))                                         \
  X(abort, void, ())                                                               \
  X(atof, double, (const char*))                                                   \
  X(fabs, double, (double))                                                        \
  X(fclose, int, (VELK_FILE*))                                                     \
  X(feof, int, (VELK_FILE*))                                                       \
  X(ferror, int, (VELK_FILE*))                                                     \
  X(fflush, int, (VELK_FILE*))                                                     \
  X(fgetc, int, (VELK_FILE*))                                                      \
  X(fgets, char*, (char*, int, VELK_FILE*))                                        \
  X(fmod, double, (double, double))                                                \
  X(fopen, VELK_FILE*, (const char*, const char*))                                 \
  X(fread, __SIZE_TYPE__, (void*, __SIZE_TYPE__, __SIZE_TYPE__, VELK_FILE*))       \
  X(frexp, double, (double, int*))                                                 \
  X(fscanf, int, (VELK_FILE*, const char*, ...))                                   \
  X(fseek, int, (VELK_FILE*, long, int))                                           \
  X(getenv, char*, (const char*))                                                  \
  X(longjmp, void, (int*, int))                                                    \
  X(putc, int, (int, VELK_FILE*))                                                  \
  X(putchar, int, (int))                                                           \
  X(putenv, int, (char*))                                                          \
  X(rand, int, ())                                                                 \
  X(setjmp, int, (int*))                                                           \
  X(srand, void, (unsigned))                                                       \
  X(strchr, char*, (const char*, int))                                             \
  X(strdup, char*, (const char*))                                                  \
  X(strncat, char*, (char*, const char*, __SIZE_TYPE__))                           \
  X(strtod, double, (const char*, char**))                                         \
  X(time, unsigned int, (unsigned int*))                                           \
  X(vfprintf, int, (VELK_FILE*, const char*, VELK_VA_LIST))                        \
  X(vsnprintf, int, (char*, __SIZE_TYPE__, const char*, VELK_VA_LIST))
