// Linked into every program of the sanitizer build, and only there.
//
// The address sanitizer follows each thread's dynamically allocated thread-local blocks so that the leak checker can
// scan them. To find a block's bounds it guesses: when the block starts 16 bytes into a page it takes the 16 bytes
// before it for a header that the C library no longer writes. A block from the allocator can start there, and then
// the two words of the allocator's own chunk header are read as the block's start and size. The leak checker scans
// that range at exit and crashes on it ("Tracer caught signal 11" at a small address, then "LeakSanitizer has
// encountered a fatal error"), failing a program that has no leak. The graphics drivers' blocks land there now and
// then, so the rendering tests failed at random.
//
// Without the interception nothing is lost: the blocks stay reachable for the leak checker through the thread's
// vector of blocks, which it finds in the thread's static storage.
extern "C" const char* __asan_default_options() { // NOLINT(readability-identifier-naming): the sanitizer's name
    return "intercept_tls_get_addr=0";
}
