/* setjmp keeps in env what the calling convention says a called function
 * preserves: the callee-saved registers, the stack pointer as it is after
 * setjmp returns, and the return address. longjmp puts them back and
 * returns from that setjmp a second time, with value (1 for 0). Nothing else
 * is kept: the floating-point control words, like every other register, are
 * the caller's to restore.
 *
 * env, x86-64 (System V): rbx rbp r12 r13 r14 r15 rsp rip, 8 bytes each.
 * env, i386 (cdecl): ebx esi edi ebp esp eip, 4 bytes each. */
#include <_velk_system.h>

#define NAME(name) _VELK_ASM_NAME(name)
#ifdef __ELF__
#define FUNCTION(name) ".globl " NAME(name) "\n.hidden " NAME(name) "\n.type " NAME(name) ",@function\n" NAME(name) ":\n"
#else
#define FUNCTION(name) ".globl " NAME(name) "\n" NAME(name) ":\n"
#endif

#if defined(__x86_64__)
__asm__(".text\n.p2align 4\n" FUNCTION(_velk_iso_setjmp)
        "  movq %rbx, 0(%rdi)\n"
        "  movq %rbp, 8(%rdi)\n"
        "  movq %r12, 16(%rdi)\n"
        "  movq %r13, 24(%rdi)\n"
        "  movq %r14, 32(%rdi)\n"
        "  movq %r15, 40(%rdi)\n"
        "  leaq 8(%rsp), %rdx\n"
        "  movq %rdx, 48(%rdi)\n"
        "  movq (%rsp), %rdx\n"
        "  movq %rdx, 56(%rdi)\n"
        "  xorl %eax, %eax\n"
        "  ret\n"
        ".p2align 4\n" FUNCTION(_velk_iso_longjmp)
        "  movl %esi, %eax\n"
        "  testl %eax, %eax\n"
        "  jnz 1f\n"
        "  incl %eax\n"
        "1:\n"
        "  movq 0(%rdi), %rbx\n"
        "  movq 8(%rdi), %rbp\n"
        "  movq 16(%rdi), %r12\n"
        "  movq 24(%rdi), %r13\n"
        "  movq 32(%rdi), %r14\n"
        "  movq 40(%rdi), %r15\n"
        "  movq 48(%rdi), %rsp\n"
        "  jmpq *56(%rdi)\n");
#elif defined(__i386__)
__asm__(".text\n.p2align 4\n" FUNCTION(_velk_iso_setjmp)
        "  movl 4(%esp), %eax\n"
        "  movl %ebx, 0(%eax)\n"
        "  movl %esi, 4(%eax)\n"
        "  movl %edi, 8(%eax)\n"
        "  movl %ebp, 12(%eax)\n"
        "  leal 4(%esp), %ecx\n"
        "  movl %ecx, 16(%eax)\n"
        "  movl (%esp), %ecx\n"
        "  movl %ecx, 20(%eax)\n"
        "  xorl %eax, %eax\n"
        "  ret\n"
        ".p2align 4\n" FUNCTION(_velk_iso_longjmp)
        "  movl 4(%esp), %edx\n"
        "  movl 8(%esp), %eax\n"
        "  testl %eax, %eax\n"
        "  jnz 1f\n"
        "  incl %eax\n"
        "1:\n"
        "  movl 0(%edx), %ebx\n"
        "  movl 4(%edx), %esi\n"
        "  movl 8(%edx), %edi\n"
        "  movl 12(%edx), %ebp\n"
        "  movl 16(%edx), %esp\n"
        "  jmp *20(%edx)\n");
#else
#error "setjmp and longjmp are written for x86-64 and i386 only"
#endif
