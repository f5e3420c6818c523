// The leak checker itself, on what every rendering test does: the GL driver
// opens its shader compiler at run time, and the compiler's thread-local
// block is a heap allocation made on the main thread's first shader. When
// that block starts 16 bytes into a page, the sanitizer runtime takes the
// allocator's chunk header in front of it for an old glibc's TLS header and
// records a range of about 100 GB starting near address 0; the leak check at
// exit then dies in its scan ("Tracer caught signal 11"). Which test hits it
// depends only on how many small blocks came before the first shader, so it
// moves with the checkout's path and the environment. The test programs turn
// off the runtime's tracking of those blocks (intercept_tls_get_addr=0); these
// cases place the block on that spot on purpose and check that leak checking
// still sees through it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define LEAK_CHECKED 1
#endif

namespace {

// The child's part, run in a process of its own so that its exit is checked:
// it steers the allocator until the next block of the thread-local block's
// size starts 16 bytes into a page, makes glibc allocate that block there,
// and exits before any test runs.
void placeBlockAtPageOffset16(bool leak) {
  void* library = dlopen(DTLS_BLOCK_LIBRARY, RTLD_NOW);
  if (!library) {
    std::printf("no library: %s\n", dlerror());
    std::exit(3);
  }
  auto slots = reinterpret_cast<void** (*)()>(dlsym(library, "dtlsSlots_"));
  constexpr size_t kBlockSize = 3 * sizeof(void*);
  constexpr uintptr_t kChunk = 48;  // the allocator's size class for such a block
  static std::array<void*, 1024> steering;
  for (void*& p : steering) {
    p = std::malloc(kBlockSize);
    if ((reinterpret_cast<uintptr_t>(p) + kChunk) % 4096 == 16) break;
  }
  void** block = slots();
  // Reachable only through the thread-local block: not a leak.
  block[0] = std::malloc(64);
  if (leak) {
    void* lost = std::malloc(80);
    std::printf("a block of 80 bytes lost at %p\n", lost);
  }
  std::printf("block at page offset %u\n",
              static_cast<unsigned>(reinterpret_cast<uintptr_t>(block) % 4096));
  std::exit(0);
}

constexpr const char* kChildVariable = "LEAK_CHECKER_CHILD";

const bool kChildRan = [] {
  const char* role = std::getenv(kChildVariable);
  if (role) placeBlockAtPageOffset16(std::string(role) == "leak");
  return false;
}();

struct ChildRun {
  int status = -1;
  std::string output;
};

ChildRun runChild(const char* role) {
  // The library's block must not fit into the spare static TLS glibc keeps.
  const std::string command = std::string("GLIBC_TUNABLES=glibc.rtld.optional_static_tls=0 ") +
                              kChildVariable + "=" + role + " " +
                              std::filesystem::read_symlink("/proc/self/exe").string() + " 2>&1";
  ChildRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> chunk;
  while (fgets(chunk.data(), chunk.size(), pipe)) run.output += chunk.data();
  run.status = pclose(pipe);
  return run;
}

TEST(LeakCheckerTest, ExitsCleanlyWithADynamicTlsBlockAtPageOffset16) {
#ifndef LEAK_CHECKED
  GTEST_SKIP() << "only the sanitizer build checks leaks";
#endif
  const ChildRun run = runChild("block");
  EXPECT_NE(run.output.find("block at page offset 16\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("LeakSanitizer"), std::string::npos) << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(LeakCheckerTest, StillReportsALeakBesideSuchABlock) {
#ifndef LEAK_CHECKED
  GTEST_SKIP() << "only the sanitizer build checks leaks";
#endif
  const ChildRun run = runChild("leak");
  EXPECT_NE(run.output.find("block at page offset 16\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Direct leak of 80 byte(s) in 1 object(s)"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("Direct leak of 64"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("fatal error"), std::string::npos) << run.output;
  EXPECT_NE(run.status, 0);
}

}  // namespace
