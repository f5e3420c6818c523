// A library with a little thread-local storage of its own, opened at run time
// as the GL driver opens its compiler: glibc gives such a block its own heap
// allocation on the thread's first use.
extern "C" {

static thread_local void* dtlsSlots[3];

__attribute__((visibility("default"))) void** dtlsSlots_() {
  return dtlsSlots;
}
}
