#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace engine::testing {

ScratchFolder::ScratchFolder(const std::string& prefix) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(::getpid()) + "-" + (test ? test->name() : "none"));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;  // a test may have left it unremovable; never throw from here
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::testing
