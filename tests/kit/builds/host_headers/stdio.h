#error the host C library's stdio.h was used in place of the system's
