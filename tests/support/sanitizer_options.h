// The sanitizer runtime options every test and benchmark program runs with.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define BRINDLEMOOR_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINDLEMOOR_LEAK_CHECKED 1
#endif
#endif

// The sanitizer runtime's own record of thread-local blocks made at run time
// guesses their extent from the 16 bytes in front of a block that starts 16
// bytes into a page, a header old glibcs wrote there. Today's glibc allocates
// such blocks with malloc, so it reads the allocator's chunk header instead,
// and the leak check at exit dies scanning a range of about 100 GB. The GL
// driver's shader compiler has such a block on the main thread, so any
// program that draws can hit it, depending on how many small blocks came
// first. Without the record the blocks are still heap blocks the checker
// reaches through the thread's block table (tests/sanitizer proves both).
#define BRINDLEMOOR_ASAN_OPTIONS "intercept_tls_get_addr=0"
