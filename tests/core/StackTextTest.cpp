#include "core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

[[gnu::noinline]] std::string StackBelowAHelper() {
    std::string text = core::StackText();
    // Keeps the call from becoming a jump, so this function stays on the stack.
    asm volatile("" ::: "memory");
    return text;
}

// The executable's own functions are named from its file, shared libraries' by
// what they export, and the frame that asks comes first.
TEST(StackText, NamesOwnAndLibraryFunctionsFromTheCallerDown) {
    const std::string text = StackBelowAHelper();
    EXPECT_THAT(text, HasSubstr("StackBelowAHelper"));
    EXPECT_THAT(text, HasSubstr("StackText_NamesOwnAndLibraryFunctionsFromTheCallerDown_Test::TestBody"));
    EXPECT_THAT(text, HasSubstr("__libc_start_main"));
    EXPECT_EQ(text.find("core::StackText"), std::string::npos) << text;
    EXPECT_LT(text.find("StackBelowAHelper"), text.find("TestBody")) << text;
}

} // namespace
