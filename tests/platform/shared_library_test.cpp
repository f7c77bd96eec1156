#include "platform/files/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace tavrin {
namespace {

using testing::HasSubstr;

TEST(SharedLibraryTest, AFunctionIsFoundOrTheReasonNamesTheLibraryAndTheName) {
  struct Row {
    const char* soname;
    const char* function;
    /// Empty where the function is found.
    const char* reason;
  };
  for (const Row& row :
       {Row{"libc.so.6", "strlen", ""},
        Row{"libc.so.6", "no_such_function_in_it",
            "the library libc.so.6 has no function "
            "no_such_function_in_it"},
        Row{"libno-such-library.so.7", "strlen", "cannot load the library libno-such-library.so.7: "}}) {
    SCOPED_TRACE(std::string(row.soname) + " " + row.function);
    try {
      const SharedLibrary library(row.soname);
      decltype(&std::strlen) length = nullptr;
      library.Find(length, row.function);
      EXPECT_STREQ(row.reason, "");
      EXPECT_EQ(length("ribbon"), 6u);
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), HasSubstr(row.reason));
      EXPECT_STRNE(row.reason, "");
    }
  }
}

TEST(SharedLibraryTest, ATableIsFilledOnceAndAFailureStaysForTheRun) {
  struct Functions {
    decltype(&std::strlen) length = nullptr;
  };
  int filled = 0;
  const auto good = [&]() -> const Functions& {
    return FunctionsOf<Functions>("libc.so.6", [&](Functions& functions, const SharedLibrary& library) {
      ++filled;
      library.Find(functions.length, "strlen");
    });
  };
  EXPECT_EQ(good().length("town"), 4u);
  EXPECT_EQ(&good(), &good());
  EXPECT_EQ(filled, 1);

  int tried = 0;
  const auto bad = [&]() -> const Functions& {
    return FunctionsOf<Functions>("libc.so.6", [&](Functions& functions, const SharedLibrary& library) {
      ++tried;
      library.Find(functions.length, "no_such_function_in_it");
    });
  };
  for (int call = 0; call < 2; ++call) {
    try {
      bad();
      ADD_FAILURE() << "a missing function was found";
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), HasSubstr("has no function no_such_function_in_it"));
    }
  }
  EXPECT_EQ(tried, 1);
}

}  // namespace
}  // namespace tavrin
