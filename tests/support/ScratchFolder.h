#pragma once
// A fresh, empty folder under the system's temporary folder for one test. Its name carries the
// process and the running test, so test processes run in parallel (or two runs of the suite
// side by side) never share one; it is removed with everything in it when the test ends.
#include <filesystem>
#include <string>

namespace engine::testing {

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
