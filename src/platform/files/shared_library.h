#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace tavrin {

/// A library that the game opens itself where it is first wanted, instead of linking it, so that a start that does not
/// need it neither waits for it nor fails without it. It is closed again with this object, after which nothing found
/// in it may be called: the system may then unload it and what it loaded.
class SharedLibrary final {
 public:
  /// Opens the library of that name (for example "libcurl.so.4"). Throws, naming it and the system's reason, if it
  /// cannot be opened.
  explicit SharedLibrary(std::string soname);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// Sets `function` to the library's function of that name. Throws, naming both, if the library has none.
  template <class Function>
  void Find(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(Address(name));
  }

  const std::string& Name() const { return soname; }

 private:
  void* Address(const char* name) const;

  std::string soname;
  void* handle = nullptr;
};

/// The table of one library's functions, which `findAll(table, library)` fills the first time it is asked for, and
/// which stays, with its library, for the rest of the run. If the library cannot be opened, lacks a function or
/// `findAll` throws, it stays so for the run: each call throws the same reason. Each place that calls it, with its own
/// `findAll`, keeps a table of its own.
template <class Functions, class FindAll>
const Functions& FunctionsOf(const char* soname, FindAll findAll) {
  static std::string error;
  static const Functions* const functions = [&]() -> const Functions* {
    try {
      // Never closed: what was found in it may be called until the process ends.
      static const SharedLibrary& library = *new SharedLibrary(soname);
      static Functions table{};
      findAll(table, library);
      return &table;
    } catch (const std::exception& failure) {
      error = failure.what();
      return nullptr;
    }
  }();
  if (!functions) throw std::runtime_error(error);
  return *functions;
}

/// The table of one library's functions for as long as something holds it: the first holder opens the library and
/// `findAll(table, library)` fills the table, later ones share it, and once the last lets go the library is closed
/// again, so that one that turned out to be of no use does not stay loaded. Unlike `FunctionsOf`, a failure is tried
/// again by the next call, which throws the same way if it fails again. Each place that calls it, with its own
/// `findAll`, keeps a table of its own.
template <class Functions, class FindAll>
std::shared_ptr<const Functions> HeldFunctionsOf(const char* soname, FindAll findAll) {
  struct Held {
    explicit Held(const char* soname) : library(soname) {}
    // The table goes first, then the library: nothing found in it outlives it.
    SharedLibrary library;
    Functions functions{};
  };
  static std::mutex mutex;
  static std::weak_ptr<const Held> held;
  const std::lock_guard lock(mutex);
  std::shared_ptr<const Held> opened = held.lock();
  if (!opened) {
    auto filling = std::make_shared<Held>(soname);
    findAll(filling->functions, filling->library);
    held = opened = std::move(filling);
  }
  return {opened, &opened->functions};
}

}  // namespace tavrin

/// Declares `Table`, the table of one library's functions: a pointer for each name that the X-macro `LIST` gives, of
/// the type of the function of that name in the library's headers, and `Table::Get()`, which opens the library the
/// first time and throws, naming the library and what went wrong, if it or a function is missing.
#define TAVRIN_LIBRARY_TABLE(Table, LIST)  \
  struct Table {                           \
    LIST(TAVRIN_LIBRARY_FUNCTION_POINTER_) \
    static const Table& Get();             \
  }
#define TAVRIN_LIBRARY_FUNCTION_POINTER_(name) decltype(&::name) name;

/// Defines `Table::Get()`, for the library of that file name (for example "libcurl.so.4").
#define TAVRIN_LIBRARY_OPENER(Table, soname, LIST)                                                            \
  const Table& Table::Get() {                                                                                 \
    return ::tavrin::FunctionsOf<Table>(                                                                      \
        soname, [](Table& functions, const ::tavrin::SharedLibrary& library) { LIST(TAVRIN_LIBRARY_FIND_) }); \
  }
#define TAVRIN_LIBRARY_FIND_(name) library.Find(functions.name, #name);

/// Declares `Table` as `TAVRIN_LIBRARY_TABLE` does, but with `Table::Hold()`, which gives the table for as long as the
/// pointer it gives, or a copy, is kept: the library is opened by the first holder and closed after the last.
#define TAVRIN_HELD_LIBRARY_TABLE(Table, LIST)  \
  struct Table {                                \
    LIST(TAVRIN_LIBRARY_FUNCTION_POINTER_)      \
    static std::shared_ptr<const Table> Hold(); \
  }

/// Defines `Table::Hold()`, for the library of that file name.
#define TAVRIN_HELD_LIBRARY_OPENER(Table, soname, LIST)                                                       \
  std::shared_ptr<const Table> Table::Hold() {                                                                \
    return ::tavrin::HeldFunctionsOf<Table>(                                                                  \
        soname, [](Table& functions, const ::tavrin::SharedLibrary& library) { LIST(TAVRIN_LIBRARY_FIND_) }); \
  }
