/*
 * Prints messages to standard error and keeps errors with the current run, from which they can be
 * read or taken. Exceptions go the way of errors.
 */
#include "engine/run/console.h"

#include <cstdio>
#include <utility>

#include "engine/run/run.h"

namespace tavrin {
namespace {

constexpr std::size_t kMostErrorsKept = 1000;

void Print(const char* prefix, std::string_view message) {
  // The precision bounds the text, since a view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace

void Console::Log(std::string_view message) {
  // Without a run there are no options to ask, so the message is printed.
  if (!Run::Exists() || Run::Current().GetOptions().verbose) Print("", message);
}

void Console::Warning(std::string_view message) { Print("warning: ", message); }

void Console::Error(std::string_view message) {
  Print("error: ", message);
  // Printed already, so an error outside a run, or past the 1000 kept, still shows.
  if (!Run::Exists()) return;
  std::vector<std::string>& errors = Run::Current().errors;
  if (errors.size() < kMostErrorsKept) errors.emplace_back(message);
}

void Console::Exception(const std::exception& exception) { Error(exception.what()); }

void Console::Exception(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& known) {
    Exception(known);
  } catch (...) {
    Error("An unknown exception was thrown");
  }
}

const std::vector<std::string>& Console::Errors() { return Run::Current().errors; }

// Leaves an empty list, which makes room for new errors.
std::vector<std::string> Console::TakeErrors() { return std::exchange(Run::Current().errors, {}); }

}  // namespace tavrin
