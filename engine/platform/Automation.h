#pragma once
// The automation runner: timed pointer actions against named targets, state dumps as JSON,
// expectations and screenshots, from a script file or one step per line on standard input.
// docs/automation.md is the user's description; this header is the contract's code.
//
// A script is validated whole before its first step runs, so a bad script changes nothing.
// Targets are screen pixels {"x":..,"y":..} or names; names are answered by resolvers the game
// registers (cells through its own rays, shop buttons, zones, "ui:NAME" elements).
#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/platform/Application.h"

namespace engine::automation {

// The gesture a target is resolved for: the game aims its press ray and its drop ray
// (with the drag's offsets) differently.
enum class Gesture { Press, Move, Release, Tap };

struct Target {
    bool isPixels = false;
    Vector2 pixels{0};
    std::string name;
};

struct Step {
    enum class Kind { Wait, Frames, Press, Move, Release, Tap, Key, Dump, Screenshot, Expect };
    Kind kind = Kind::Frames;
    size_t index = 0;    // 1-based position in the script, for messages
    double seconds = 0;  // wait; move over this many seconds; hold a key this long
    engine::Key key = engine::Key::None;
    long frames = 0;
    Target target;
    std::string file;  // dump / screenshot; "-" is standard output for a dump
    std::string path;  // expect
    // expect; held by pointer so that this header needs only the JSON library's declarations
    std::shared_ptr<const nlohmann::json> equals;
};

// A malformed script or step; the message names the step and the field.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Bounds on one step, so that a typing slip cannot mean hours of frames; docs/automation.md
// gives them to users.
inline constexpr double kMaxSeconds = 3600;  // a wait, a move's or a key's duration
inline constexpr long kMaxFrames = 1'000'000;
inline constexpr int kMaxNesting = 64;  // arrays and objects inside one another

// Parses one JSON text for the automation: a number beyond the double range, deeper nesting
// than kMaxNesting or bytes that are not UTF-8 throw ScriptError, never anything else.
nlohmann::json ParseJson(const std::string& text);
// A value shortened for a message: a few levels deep and about a line long.
std::string Brief(const nlohmann::json& value);

Step ParseStep(const nlohmann::json& step, size_t index);
std::vector<Step> ParseScript(const nlohmann::json& script);
// Parses the text of a script file; `source` names it in messages.
std::vector<Step> ParseScriptText(const std::string& text, const std::string& source);

// The value at a dot-separated path (numbers index arrays), or none.
const nlohmann::json* Lookup(const nlohmann::json& dump, const std::string& path);
// JSON equality, with numbers compared by value (1 equals 1.0).
bool Matches(const nlohmann::json& actual, const nlohmann::json& expected);

struct StepResult {
    enum class Status { Ok, ExpectFailed, Error };
    Status status = Status::Ok;
    std::string message;
    std::shared_ptr<const nlohmann::json> answer;  // a dump to print (stdin mode, or a dump to "-")
};

class Runner {
  public:
    using Resolver =
        std::function<std::optional<Vector2>(const std::string& name, Gesture gesture)>;
    using DumpSection = std::function<void(nlohmann::json& dump)>;
    using Screenshot = std::function<bool(const std::string& path, std::string& error)>;

    explicit Runner(Application& app);

    // Resolvers are asked in the order added; the first that knows the name answers.
    void AddResolver(Resolver resolver);
    void AddDumpSection(DumpSection section);
    void SetScreenshot(Screenshot screenshot) { screenshot_ = std::move(screenshot); }

    nlohmann::json Dump() const;
    StepResult Run(const Step& step);

    // Runs a parsed script; returns the process exit code (0 done, 1 an expect failed,
    // 2 a step could not run). Dumps to "-" go to `out`, messages to `err`.
    int RunScript(const std::vector<Step>& steps, std::ostream& out, std::ostream& err);
    // One step per line; one JSON answer per line; until end of input. Returns 0, or 2 when an
    // answer could not be written.
    int RunLines(std::istream& in, std::ostream& out);
    // One line of that mode: the step `line`, the `index`th of the session, run; its answer as
    // one line of JSON (without the line break).
    std::string AnswerLine(const std::string& line, size_t index);

    bool WriteDump(const std::string& file, std::ostream& out, std::string& error) const;
    // The screen point a step of `gesture` would use for `target`; none with `error` set.
    std::optional<Vector2> Resolve(const Target& target, Gesture gesture, std::string& error) const;

  private:
    void RunFrames(long frames);
    // False with the reason when the time could not pass (game time standing still).
    bool RunSeconds(double seconds, std::string& error);
    // Holds the key for one frame, or for `seconds`, then releases it; false as RunSeconds.
    bool PressKey(Key key, double seconds, std::string& error);

    Application& app_;
    std::vector<Resolver> resolvers_;
    std::vector<DumpSection> sections_;
    Screenshot screenshot_;
    bool held_ = false;
};

}  // namespace engine::automation
