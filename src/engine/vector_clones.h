// Loops over whole rows or the whole map that GCC vectorises better with the wider units of
// newer processors: the routine is built for processors with AVX-512, for those with AVX2 and
// for the rest, and the loader picks the one the machine runs. Sanitized builds and other
// compilers get the one plain version.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__)
#define VK_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define VK_VECTOR_CLONES
#endif
