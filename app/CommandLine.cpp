/*
 * Turns the argument list into Options in one pass from left to right, then refuses combinations
 * that do not fit together. Numbers and sizes go through helpers that convert and range-check
 * them, and a bad flag or value leaves as a UsageError, so the caller never receives half-filled
 * Options. The checks between flags wait until the loop is done, which makes the order of flags
 * irrelevant to them. Flags not given leave their optionals empty, and the caller supplies the
 * defaults.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

namespace gridsiege {

namespace {
// Both bounds are inclusive. T sets what can be parsed at all: for an unsigned T a minus sign is
// an error, so "-1" is refused instead of wrapping to a huge seed.
template <class T>
T Number(const std::string& flag, const std::string& text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and takes no plus sign. Empty text or a number too large for T
    // sets ec, while "12x" parses as 12 but leaves ptr short of the end, so both results need
    // checking.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max)
        throw UsageError(flag + ": expected a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", got \"" + text + "\"");
    return value;
}
// The message shows min cut to four characters ("0.010000" becomes "0.01") and max without its
// fraction, so bounds for a new flag should still read correctly in that form.
double Seconds(const std::string& flag, const std::string& text, double min, double max) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The range test is negated on purpose: strtod accepts "nan", which fails every comparison and
    // would slip through value < min || value > max. A leftover character, as in "1.2s", is caught
    // by *end.
    if (text.empty() || *end || !(value >= min && value <= max))
        throw UsageError(flag + ": expected seconds from " + std::to_string(min).substr(0, 4) +
                         " to " + std::to_string(static_cast<int>(max)) + ", got \"" + text + "\"");
    return value;
}
// "WxH", each from 1 to 16384 pixels.
std::pair<int, int> Size(const std::string& flag, const std::string& text) {
    // Splits at the first lowercase x. "540x960" gives 540 and 960; in "1x2x3" the second part is
    // "2x3", which Number refuses, as it does the empty part of "540x".
    const size_t x = text.find('x');
    if (x == std::string::npos)
        throw UsageError(flag + ": expected WIDTHxHEIGHT in pixels, got \"" + text + "\"");
    // A braced list is evaluated left to right, so when both parts are bad the message is about
    // the width.
    return {Number<int>(flag, text.substr(0, x), 1, 16384),
            Number<int>(flag, text.substr(x + 1), 1, 16384)};
}
}  // namespace

// The defaults quoted here (reaction 1.2, size 540x960) are plain text, so a change to either
// elsewhere needs the same change here.
const char* UsageText() {
    return "usage: gridsiege [--headless] [--data-dir DIR] [--seed N] [--level N]\n"
           "                 [--script FILE|-] [--dump FILE|-] [--screenshot FILE] [--frames N]\n"
           "                 [--autoplay [--runs R] [--reaction S]] [--gallery [STAGE]] [--mute]\n"
           "                 [--now DATE] [--size WxH] [--no-quit] [--version] [--help]\n"
           "\n"
           "  --headless         no window; fixed step of 1/60 s, as fast as the machine allows\n"
           "  --data-dir DIR     keep the preference store and analytics file in DIR\n"
           "  --seed N           seed every random source, so that a run replays identically\n"
           "  --level N          start as a player who reached level N (stores it first)\n"
           "  --script FILE      run the steps of FILE, then quit; '-' reads steps from stdin\n"
           "  --dump FILE        write the state dump when the run ends ('-': stdout)\n"
           "  --screenshot FILE  write a PNG of the last frame when the run ends\n"
           "  --frames N         quit after N frames\n"
           "  --autoplay         let the built-in player play; --runs R runs per level;\n"
           "                     --reaction S: it notices a shot warning within S seconds\n"
           "                     (default 1.2, a person's; 0.1 plays without a slip)\n"
           "  --gallery [STAGE]  open the kit gallery instead of the game: its list of stages,\n"
           "                     or the stage named STAGE\n"
           "  --mute             no sound this run (the stored sound choice is kept)\n"
           "  --now DATE         the wall clock reads DATE (YYYY-MM-DD[THH:MM:SS]) all run long,\n"
           "                     for the first-run and return-day notes\n"
           "  --size WxH         with --headless: the screen's size in pixels (default 540x960)\n"
           "  --no-quit          the pause panel offers Full screen, not Quit, as the browser's "
           "page\n"
           "  --version          print the version (and the git revision it was built from)\n"
           "\n"
           "Exit codes: 0 done, 1 an expect step failed, 2 bad flags, script or data file, or no\n"
           "window (no display).\n";
}

// Expects the arguments without the program's name. A repeated flag overwrites its earlier value,
// so "--runs 2 --runs 5" means 5. Help and version do not cut parsing short: an error elsewhere on
// the line is still thrown.
Options ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        // The reference stays on the flag itself when value() moves i forward, so error messages
        // name the flag and not its value.
        const std::string& flag = args[i];
        auto value = [&]() -> const std::string& {
            // Whatever follows is taken as the value, even if it begins with a dash; that is how
            // "--script -" gets its "-".
            if (i + 1 >= args.size()) throw UsageError(flag + ": missing its value");
            return args[++i];
        };
        // The next argument, unless it is missing or a flag.
        auto optionalValue = [&]() -> std::string {
            // rfind from position 0 tests only the first character. In "--gallery --mute" the
            // result is empty and i stays put, so --mute is read as a flag next time round. The
            // empty string still fills the optional, which sets a bare --gallery apart from none.
            if (i + 1 >= args.size() || args[i + 1].rfind('-', 0) == 0) return {};
            return args[++i];
        };
        // One flag a line reads as the table it is.
        // clang-format off
        if (flag == "--headless") o.headless = true;
        else if (flag == "--data-dir") o.dataDir = value();
        else if (flag == "--seed") o.seed = Number<unsigned>(flag, value(), 0, std::numeric_limits<unsigned>::max());
        else if (flag == "--level") o.level = Number<int>(flag, value(), 0, 1'000'000);
        else if (flag == "--script") o.script = value();
        else if (flag == "--dump") o.dump = value();
        else if (flag == "--screenshot") o.screenshot = value();
        else if (flag == "--frames") o.frames = Number<long>(flag, value(), 0, std::numeric_limits<long>::max());
        else if (flag == "--autoplay") o.autoplay = true;
        else if (flag == "--gallery") o.gallery = optionalValue();
        else if (flag == "--mute") o.mute = true;
        else if (flag == "--reaction") o.reaction = Seconds(flag, value(), 0.01, 10);
        else if (flag == "--now") o.now = value();
        else if (flag == "--size") o.size = Size(flag, value());
        else if (flag == "--no-quit") o.noQuit = true;
        else if (flag == "--runs") o.runs = Number<int>(flag, value(), 1, 100000);
        else if (flag == "--help" || flag == "-h") o.help = true;
        else if (flag == "--version") o.version = true;
        else throw UsageError("unknown flag \"" + flag + "\" (see --help)");
        // clang-format on
        if (o.dataDir && o.dataDir->empty()) throw UsageError("--data-dir: empty directory name");
    }
    // These tests ask whether a flag was given, not what its value is, so even "--runs 1", the
    // usual default, is refused without --autoplay.
    if (o.runs && !o.autoplay) throw UsageError("--runs: only with --autoplay");
    if (o.reaction && !o.autoplay) throw UsageError("--reaction: only with --autoplay");
    if (o.size && !o.headless)
        throw UsageError("--size: only with --headless (a window has its own size)");
    if (o.autoplay && o.script) throw UsageError("--autoplay and --script: choose one");
    if (o.gallery && o.autoplay) throw UsageError("--gallery and --autoplay: choose one");
    if (o.gallery && o.level) throw UsageError("--level: not with --gallery (it plays no level)");
    // The autoplayer plays its runs to the end and keeps everything in memory, so these would
    // be silently ignored.
    if (o.autoplay) {
        // Pairs each flag with whether it was given; the first one present, in this order, is the
        // one the message names. A new option that autoplay does not use belongs in this list.
        const std::pair<bool, const char*> unused[] = {{o.frames.has_value(), "--frames"},
                                                       {o.dump.has_value(), "--dump"},
                                                       {o.screenshot.has_value(), "--screenshot"},
                                                       {o.dataDir.has_value(), "--data-dir"}};
        for (const auto& [given, flag] : unused)
            if (given)
                throw UsageError(std::string(flag) +
                                 ": not with --autoplay (it plays its runs to the end, in memory)");
    }
    return o;
}

}  // namespace gridsiege
