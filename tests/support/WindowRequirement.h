#pragma once
// Window and GL tests need a display. On a developer's machine without one they skip; where a
// display is promised (./run-tests sets GS_REQUIRE_WINDOW, and CI sets CI) a window that cannot
// open is a failure, so that a broken display never passes as "100 % passed".
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace engine::testing {

inline bool WindowRequired() {
    const char* required = std::getenv("GS_REQUIRE_WINDOW");
    const char* ci = std::getenv("CI");
    return (required && *required && std::string_view(required) != "0") || (ci && *ci);
}

}  // namespace engine::testing

// Use in a test body or SetUp: fails or skips with the reason.
#define GS_NEED_WINDOW(reason)                                             \
    do {                                                                   \
        if (::engine::testing::WindowRequired()) {                         \
            GTEST_FAIL() << "no window where one is required: " << reason; \
        } else {                                                           \
            GTEST_SKIP() << "no window: " << reason;                       \
        }                                                                  \
    } while (false)
