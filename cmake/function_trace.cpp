// Linked into every program of a build with TAVRIN_TRACE_FUNCTIONS, whose compiler calls __cyg_profile_func_enter on
// entry to each function that is left after inlining: it notes each one once, and at exit writes their addresses in
// the program's file, in hexadecimal, a line each, to the file that TAVRIN_FUNCTIONS_RUN names.
// scripts/order-functions reads them. Functions of the libraries linked from their archives are not compiled so, and go
// unnoted.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Open addressing, never full: the programs have some twenty thousand functions.
constexpr std::size_t kSlots = std::size_t{1} << 17;
std::atomic<std::uintptr_t> seen[kSlots];

}  // namespace

// Where the program's file is mapped; the linker defines it.
extern "C" const char __ehdr_start[];

extern "C" [[gnu::no_instrument_function]] void __cyg_profile_func_enter(void* function, void*) {
  const auto address = reinterpret_cast<std::uintptr_t>(function);
  for (std::size_t slot = (address >> 4) * 0x9E3779B97F4A7C15u >> 47;; slot = (slot + 1) % kSlots) {
    std::uintptr_t held = seen[slot].load(std::memory_order_relaxed);
    if (held == address) return;
    if (held == 0 && seen[slot].compare_exchange_strong(held, address, std::memory_order_relaxed)) return;
    if (held == address) return;
  }
}

extern "C" [[gnu::no_instrument_function]] void __cyg_profile_func_exit(void*, void*) {}

namespace {

// Late among the destructors, so that what the program runs as it ends is noted too.
[[gnu::destructor(101), gnu::no_instrument_function]] void WriteFunctionsRun() {
  const char* path = std::getenv("TAVRIN_FUNCTIONS_RUN");
  if (!path) return;
  std::FILE* file = std::fopen(path, "w");
  if (!file) return;
  const auto start = reinterpret_cast<std::uintptr_t>(__ehdr_start);
  for (const auto& slot : seen) {
    if (const std::uintptr_t address = slot.load(std::memory_order_relaxed)) {
      std::fprintf(file, "%llx\n", static_cast<unsigned long long>(address - start));
    }
  }
  std::fclose(file);
}

}  // namespace
