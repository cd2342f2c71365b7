/*
 * Runs a table of XDG and HOME values through ResolveUserFolder. An absolute XDG value wins even
 * without HOME; an unset, empty or relative one gives way to .local/share below HOME, and without
 * a usable HOME the result is a folder below the working one. A leading ~ counts as relative,
 * since it is not expanded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/UserFolders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(UserFoldersTest, AnXdgVariableCountsOnlyWhenItIsAnAbsolutePath) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path want;  // relative: below the working folder
    };
    const Case cases[] = {
        {"/srv/data", "/home/ann", "/srv/data/gridsiege"},
        {"/srv/data/", "/home/ann", "/srv/data/gridsiege"},
        {nullptr, "/home/ann", "/home/ann/.local/share/gridsiege"},
        {"", "/home/ann", "/home/ann/.local/share/gridsiege"},
        {"data", "/home/ann", "/home/ann/.local/share/gridsiege"},
        {"./data", "/home/ann", "/home/ann/.local/share/gridsiege"},
        {"~/data", "/home/ann", "/home/ann/.local/share/gridsiege"},
        {"relative", nullptr, "gridsiege-data"},
        {nullptr, "", "gridsiege-data"},
        {"/srv/data", nullptr, "/srv/data/gridsiege"},
    };
    for (const Case& c : cases) {
        // Relative expectations get the working folder in front because the result must be
        // absolute. Both sides are normalised, so extra slashes do not matter.
        const fs::path want = c.want.is_absolute() ? c.want : fs::current_path() / c.want;
        EXPECT_EQ(ResolveUserFolder(c.xdg, c.home, ".local/share", "gridsiege", "gridsiege-data")
                      .lexically_normal(),
                  want.lexically_normal())
            << "XDG value " << (c.xdg ? c.xdg : "(unset)") << ", HOME "
            << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace engine
