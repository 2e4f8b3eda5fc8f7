/*
 * Loads the system's maths library at run time and calls a function from it, then checks that a
 * missing library and a missing function are each named in the error.
 */
#include "engine/base/SharedLibrary.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/base/Error.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

struct MathLibrary {
    // Declared before the function because members are initialised in order, and the library must
    // be loaded first.
    SharedLibrary library{"libm.so.6"};
    LIBRARY_FUNCTION(cbrt);
};

std::string failureOf(void (*open)()) {
    try {
        open();
    } catch (const Error& failure) {
        return failure.what();
    }
    // Empty when nothing was thrown, which neither expectation below accepts.
    return "";
}

}  // namespace

TEST(SharedLibrary, FindsFunctionsByTheirDeclaredNames) {
    const MathLibrary math;
    EXPECT_DOUBLE_EQ(math.cbrt(27.0), 3.0);
}

TEST(SharedLibrary, NamesWhatIsMissing) {
    EXPECT_THAT(failureOf([] { SharedLibrary("liborchard-none.so.1"); }),
                AllOf(HasSubstr("cannot load liborchard-none.so.1"), HasSubstr("No such file")));
    EXPECT_EQ(failureOf([] { SharedLibrary("libm.so.6").function<void (*)()>("orchard_none"); }),
              "libm.so.6 has no function orchard_none");
}
