#pragma once
// The game's command line (docs/automation.md lists it for users).
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gridsiege {

struct Options {
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<unsigned> seed;
    std::optional<int> level;
    std::optional<std::string> script;  // a file, or "-" for standard input
    std::optional<std::string> dump;
    std::optional<std::string> screenshot;
    std::optional<long> frames;
    bool autoplay = false;
    std::optional<int> runs;
    // The kit gallery instead of the game: "" opens the list, a name that stage.
    std::optional<std::string> gallery;
    bool mute = false;
    std::optional<double> reaction;  // the autoplayer's longest reaction, seconds
    std::optional<std::string> now;  // the wall clock's date for this run
    // The headless screen's size in pixels (width, height); the window has its own.
    std::optional<std::pair<int, int>> size;
    bool noQuit = false;  // the pause panel offers Full screen, not Quit (as in the browser page)

    bool help = false;
    bool version = false;
};

// A bad flag or value; the message names it.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

Options ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace gridsiege
