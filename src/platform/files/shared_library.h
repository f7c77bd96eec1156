#pragma once

#include <stdexcept>
#include <string>

namespace tavrin {

/// A library that the game opens itself where it is first wanted, instead of linking it, so that a start that does not
/// need it neither waits for it nor fails without it. Once opened it stays for the rest of the run, as the functions
/// found in it are kept.
class SharedLibrary final {
 public:
  /// Opens the library of that name (for example "libcurl.so.4"). Throws, naming it and the system's reason, if it
  /// cannot be opened.
  explicit SharedLibrary(std::string soname);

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

/// The table of one library's functions, which `findAll(table, library)` fills the first time it is asked for. If the
/// library cannot be opened, lacks a function or `findAll` throws, it stays so for the run: each call throws the same
/// reason. Each place that calls it, with its own `findAll`, keeps a table of its own.
template <class Functions, class FindAll>
const Functions& FunctionsOf(const char* soname, FindAll findAll) {
  static std::string error;
  static const Functions* const functions = [&]() -> const Functions* {
    try {
      static const SharedLibrary library(soname);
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
