// Fault injection for the host build: this test program defines the heap and
// read calls itself, so the module's system malloc, realloc, free and read
// land here before the host C library. Only calls made from the module's own
// code are counted and may be made to fail; the test framework's own calls
// pass straight through.
#pragma once

namespace velk_fault {

// Starts watching the loaded module that holds `address`. Returns false when
// no loaded object holds it.
bool watch_module(const void* address);

// The `n`th allocation (malloc or realloc) or read the module makes from now
// on fails; 0 makes none fail. Setting either restarts both counts.
void fail_allocation(long n);
void fail_read(long n);

long allocations();  // module allocations since the last fail_* call
long reads();        // module reads since the last fail_* call
bool fired();        // whether the chosen allocation or read has failed

// Blocks the module allocated that nobody has freed yet, whoever frees them.
long live_blocks();

}  // namespace velk_fault
