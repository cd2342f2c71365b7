#pragma once
// The window a pixel test draws into: opened at the platform's default 540 x 960; a missing
// display fails or skips as GS_NEED_WINDOW says, a drawable of another size skips.
#include <memory>
#include <string>

#include "engine/platform/SdlPlatform.h"
#include "tests/support/WindowRequirement.h"

namespace engine::testing {
// The platform's default drawable, the size every pixel test's expectations are written for.
inline constexpr int kWidth = 540, kHeight = 960;
}  // namespace engine::testing

#define GS_OPEN_TEST_WINDOW(platform, width, height)                                            \
    do {                                                                                        \
        ::engine::SdlPlatformSettings settings_;                                                \
        settings_.savePreferencesOnQuit = false;                                                \
        (platform) = std::make_unique<::engine::SdlPlatform>(settings_);                        \
        std::string error_;                                                                     \
        if (!(platform)->Open(error_)) GS_NEED_WINDOW(error_);                                  \
        if ((platform)->drawableWidth() != (width) || (platform)->drawableHeight() != (height)) \
            GTEST_SKIP() << "the display gave a drawable of another size";                      \
    } while (false)
