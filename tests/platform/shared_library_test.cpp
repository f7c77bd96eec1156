/*
 * Looks up functions in shared libraries at run time and checks both the calls and the wording of
 * failures. It then sets two ways of sharing a filled table side by side: FunctionsOf keeps the
 * table, or its failure, for the whole run, while HeldFunctionsOf keeps it as long as somebody
 * holds it and starts afresh afterwards. Counters inside the fill callbacks show how often the
 * work was really done.
 */
#include "platform/files/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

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
      // Find takes this pointer by reference and uses its type, so the call below needs no cast.
      decltype(&std::strlen) length = nullptr;
      library.Find(length, row.function);
      EXPECT_STREQ(row.reason, "");
      EXPECT_EQ(length("ribbon"), 6u);
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), HasSubstr(row.reason));
      // Every message contains an empty text, so the check above passes for the row that should
      // succeed; this one catches an unexpected throw there.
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
  // Uses the same library and the same Functions type as the good table, yet must fail, so what is
  // kept cannot be told apart by those two alone.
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
  // The second call threw the same message without running the callback again.
  EXPECT_EQ(tried, 1);
}

TEST(SharedLibraryTest, AHeldTableIsSharedAndItsLibraryIsClosedAfterTheLastHolderAndOpenedAgainWhenWanted) {
  constexpr const char* kLibrary = "libsndfile.so.1";
  const auto loaded = [&] {
    // RTLD_NOLOAD loads nothing, but a handle it returns still counts as a use. Without the
    // dlclose this question would itself keep the library loaded.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
  };
  // Where something else of this process loaded it for good, closing it cannot be seen.
  const bool loadedBefore = loaded();
  struct Functions {
    const char* (*version)() = nullptr;
  };
  int filled = 0;
  const auto hold = [&] {
    return HeldFunctionsOf<Functions>(kLibrary, [&](Functions& functions, const SharedLibrary& library) {
      ++filled;
      library.Find(functions.version, "sf_version_string");
    });
  };
  {
    // Both holders end with this block, and the library must be gone right after it.
    const std::shared_ptr<const Functions> first = hold();
    const std::shared_ptr<const Functions> second = hold();
    EXPECT_EQ(first, second);
    EXPECT_EQ(filled, 1);
    EXPECT_THAT(first->version(), HasSubstr("libsndfile"));
    EXPECT_TRUE(loaded());
  }
  if (!loadedBefore) EXPECT_FALSE(loaded());
  // The temporary holder lives to the end of the check, which keeps the library, and the version
  // text inside it, in memory while it is compared.
  EXPECT_THAT(hold()->version(), HasSubstr("libsndfile"));
  EXPECT_EQ(filled, 2);

  int tried = 0;
  const auto bad = [&] {
    return HeldFunctionsOf<Functions>(kLibrary, [&](Functions& functions, const SharedLibrary& library) {
      ++tried;
      library.Find(functions.version, "no_such_function_in_it");
    });
  };
  for (int call = 0; call < 2; ++call) {
    EXPECT_THROW(bad(), std::runtime_error);
  }
  // Unlike with FunctionsOf, a failure is not kept: each call tries again, and the library opened
  // for it is closed.
  EXPECT_EQ(tried, 2);
  if (!loadedBefore) EXPECT_FALSE(loaded());
}

}  // namespace
}  // namespace tavrin
