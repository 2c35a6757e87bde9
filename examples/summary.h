// The summary of a data file of numbers, one value a line.
#pragma once

// Reads the numbers in the file at `path` and prints their count, sum,
// minimum, maximum and mean on the console. Returns the program's status:
// 0 when the summary was printed, 1 when the file cannot be opened, 2 when it
// holds no values. The entry hands the status on to _velk_exit.
int summarize(const char* path);
