#pragma once

#include <stdexcept>
#include <string_view>

namespace tavrin {

class OutOfMemoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An addition that does not fit into a fixed capacity.
class InsufficientMemoryError final : public OutOfMemoryError {
 public:
  using OutOfMemoryError::OutOfMemoryError;
};

class KeyNotFoundError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tavrin
