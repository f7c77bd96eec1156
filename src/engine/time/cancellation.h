#pragma once

#include <exception>
#include <memory>

namespace tavrin {

/// Thrown by a cancelled wait or task. A coroutine that lets it through ends without an error.
class OperationCancelled final : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was cancelled"; }
};

/// Reads the flag of one `CancellationSource`. A default one is never cancelled.
class CancellationToken final {
 public:
  bool IsCancelled() const { return flag && *flag; }

 private:
  friend class CancellationSource;
  std::shared_ptr<const bool> flag;
};

class CancellationSource final {
 public:
  void Cancel() { *flag = true; }
  CancellationToken Token() const {
    CancellationToken token;
    token.flag = flag;
    return token;
  }

 private:
  std::shared_ptr<bool> flag = std::make_shared<bool>(false);
};

}  // namespace tavrin
