/* Stands for a C library's own header: its folder holds features.h. */
