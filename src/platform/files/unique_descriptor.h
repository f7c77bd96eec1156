#pragma once

#include <unistd.h>

#include <utility>

namespace tavrin {

/// An open file or folder of the system's, closed when this goes.
class UniqueDescriptor final {
 public:
  UniqueDescriptor() = default;
  explicit UniqueDescriptor(int descriptor) : descriptor(descriptor) {}
  UniqueDescriptor(UniqueDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
  UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.descriptor, -1));
    return *this;
  }
  UniqueDescriptor(const UniqueDescriptor&) = delete;
  UniqueDescriptor& operator=(const UniqueDescriptor&) = delete;
  ~UniqueDescriptor() { Reset(); }

  int Get() const { return descriptor; }
  explicit operator bool() const { return descriptor >= 0; }
  /// Gives up the descriptor without closing it.
  int Release() { return std::exchange(descriptor, -1); }
  void Reset(int next = -1) {
    if (descriptor >= 0) close(descriptor);
    descriptor = next;
  }

 private:
  int descriptor = -1;
};

}  // namespace tavrin
