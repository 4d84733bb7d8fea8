// The libraries the window and the pictures open at run time: a missing library or function
// is told by name, never a crash, and a found function is the library's own.

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/SharedLibrary.h"

namespace {

using engine::SharedLibrary;

TEST(SharedLibraryTest, MissingLibrariesAndFunctionsAreNamed) {
    std::string why;
    EXPECT_FALSE(SharedLibrary::Open({"libdentist-none.so.1", "libdentist-none.so.2"}, &why));
    EXPECT_NE(why.find("libdentist-none.so.1 or libdentist-none.so.2 cannot be loaded"),
              std::string::npos)
        << why;

    // The first name that opens is the one kept.
    auto cairo = SharedLibrary::Open({"libdentist-none.so.1", "libcairo.so.2"}, &why);
    ASSERT_TRUE(cairo) << why;
    EXPECT_EQ(cairo->name(), "libcairo.so.2");

    int (*missing)(int) = reinterpret_cast<int (*)(int)>(1);
    EXPECT_FALSE(cairo->Bind(missing, "cairo_no_such_function", &why));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(why, "libcairo.so.2 has no cairo_no_such_function");

    int (*version)() = nullptr;
    ASSERT_TRUE(cairo->Bind(version, "cairo_version", &why));
    EXPECT_GE(version(), 11000);  // 1.10.0 and later
}

}  // namespace
