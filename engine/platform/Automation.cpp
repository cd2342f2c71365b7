/*
 * Turns JSON steps into checked Step values and plays them against an Application frame by frame.
 * Text passes through ParseJson and ParseStep, where malformed input becomes a ScriptError;
 * Runner::Run then carries out one Step and reports trouble in a StepResult. RunScript gets a list
 * parsed beforehand and stops at the first failure, while RunLines parses and runs line by line
 * and carries on after a bad one. The held_ flag links steps: a press stays down through later
 * moves until a release or tap. Resolvers and dump sections have to be registered before the steps
 * that rely on them.
 */
#include "engine/platform/Automation.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/core/RegularFile.h"

namespace engine::automation {

namespace {
using json = nlohmann::json;

std::string StepName(size_t index) {
    return "step " + std::to_string(index);
}

// One line out, at once; false when it could not go (a full disk, a closed pipe).
bool WriteLine(std::ostream& out, const std::string& text) {
    // The flush makes the state tested next reflect the actual write, and lets a process at the
    // other end of a pipe read this answer before it sends its next step.
    out << text << '\n' << std::flush;
    return out.good();
}

// A value as a message shows it: at most a few levels deep and a line long, so that a huge or
// deeply nested bad value neither floods the message nor recurses without end.
void AppendBrief(const json& v, int depth, std::string& out) {
    constexpr size_t kLongest = 80;
    // The length is tested before a value is added, so one long string still goes in whole; Brief
    // makes the final cut.
    if (out.size() > kLongest) return;
    if (v.is_array() || v.is_object()) {
        // Three levels are opened and the fourth is abbreviated: [[[[1]]]] comes out as
        // [[[[...]]]].
        if (depth >= 3 || v.empty()) {
            out += v.is_array() ? (v.empty() ? "[]" : "[...]") : (v.empty() ? "{}" : "{...}");
            return;
        }
        out += v.is_array() ? '[' : '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end() && out.size() <= kLongest; ++it) {
            if (!first) out += ',';
            first = false;
            if (v.is_object())
                out += json(it.key()).dump(-1, ' ', false, json::error_handler_t::replace) + ':';
            AppendBrief(*it, depth + 1, out);
        }
        out += v.is_array() ? ']' : '}';
        return;
    }
    // The replacing handler matters here: the default one throws on bytes that are not UTF-8, and
    // that exception would displace the message being built.
    out += v.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

// The text with every byte sequence that is not UTF-8 replaced, so that it can go into an answer.
static std::string ValidUtf8(const std::string& text) {
    // Dumping puts the replacement character where bytes are invalid, and parsing the result
    // undoes the quoting and escapes that the dump added.
    return json::parse(json(text).dump(-1, ' ', false, json::error_handler_t::replace))
        .get<std::string>();
}

// The token of a number too large for a double, from the parser's message "... parsing 'TOKEN'".
std::optional<std::string> OverflowingNumber(const json::out_of_range& e) {
    const std::string what = e.what();
    const size_t open = what.find('\''), close = what.rfind('\'');
    // 406 is the library's id for a number overflow. The last test also covers a lone quote, where
    // open and close are the same position, and an empty token. A message ending in '1e999' yields
    // 1e999.
    if (e.id != 406 || open == std::string::npos || close <= open + 1) return std::nullopt;
    return what.substr(open + 1, close - open - 1);
}

// Refuses a text whose lists and objects nest deeper than kMaxNesting (what walks a value here,
// its brief and its match, recurses on each level) before the parser sees it. One pass;
// brackets inside strings do not count. The parser's own callback could count too, but it
// searches the enclosing list on the end of every object, which makes long scripts quadratic.
void CheckNesting(const std::string& text) {
    int depth = 0;
    // The escape flag lasts for one character, so in "a\"[" the inner quote does not end the
    // string and the bracket is not counted.
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64, the 64th open bracket passes and the 65th throws.
            if (++depth > kMaxNesting)
                throw ScriptError("not valid JSON (nested more than " +
                                  std::to_string(kMaxNesting) + " deep)");
        } else if (c == ']' || c == '}') {
            // Unbalanced text can take the depth below zero; the parser rejects such text
            // afterwards.
            --depth;
        }
    }
}

json ParseJson(const std::string& text) {
    CheckNesting(text);
    // A number beyond the double range stops the parser, which cannot say where it stood; read
    // it as a text that describes it instead, so that the step's own check names step and field.
    std::string source = text;
    // Each round turns one oversized number into a string and parses again from the start.
    // {"wait": 1e999} gets a string as its argument, which NonNegativeNumber then refuses under
    // the right step and field. The count bounds the repeated parsing: after 16 replacements the
    // next overflow ends in a ScriptError.
    for (int overflows = 0;; ++overflows) {
        try {
            return json::parse(source);
        } catch (const json::out_of_range& e) {
            // This handler has to stand before the one for json::exception, which is the base
            // class and would otherwise take the overflow too.
            const std::optional<std::string> token = OverflowingNumber(e);
            const size_t at = token ? source.find(*token) : std::string::npos;
            if (at == std::string::npos || overflows >= 16)
                throw ScriptError("not valid JSON (" + ValidUtf8(e.what()) + ")");
            source.replace(at, token->size(), "\"" + *token + " (beyond the range of a number)\"");
        } catch (const json::exception& e) {
            // The parser's message may quote bytes that are not UTF-8, which messages and
            // answers must still be able to carry.
            throw ScriptError("not valid JSON (" + ValidUtf8(e.what()) + ")");
        }
    }
}

std::string Brief(const json& v) {
    std::string out;
    AppendBrief(v, 0, out);
    constexpr size_t kShown = 80;
    // The cut counts bytes and may fall inside a UTF-8 character, so code that puts a message into
    // JSON must dump it with the replacing handler, as AnswerLine does.
    if (out.size() > kShown) out = out.substr(0, kShown) + "...";
    return out;
}

namespace {

[[noreturn]] void Fail(size_t index, const std::string& field, const std::string& what) {
    throw ScriptError(StepName(index) + ", field \"" + field + "\": " + what);
}

double NonNegativeNumber(const json& v, size_t index, const std::string& field) {
    if (!v.is_number()) Fail(index, field, "expected a number, got " + Brief(v));
    const double d = v.get<double>();
    // The sign and finiteness tests come before any use as a duration or count, so callers only
    // have to check their upper bound.
    if (!std::isfinite(d) || d < 0)
        Fail(index, field, "expected a number of 0 or more, got " + Brief(v));
    return d;
}

// A name is only checked for being non-empty here. Whether it exists is decided in Resolve when
// the step runs, since that depends on what is on screen then.
Target ParseTarget(const json& v, size_t index, const std::string& field) {
    Target t;
    if (v.is_string()) {
        t.name = v.get<std::string>();
        if (t.name.empty()) Fail(index, field, "empty target name");
        return t;
    }
    if (v.is_object()) {
        for (const auto& [key, _] : v.items())
            if (key != "x" && key != "y")
                Fail(index, field + "." + key, "unknown field (a point has x and y)");
        // Both axes are required, and each must be a finite number; negative values and points
        // beyond the screen are accepted.
        for (const char* axis : {"x", "y"}) {
            auto it = v.find(axis);
            if (it == v.end()) Fail(index, field + "." + axis, "missing");
            if (!it->is_number() || !std::isfinite(it->get<double>()))
                Fail(index, field + "." + axis, "expected a number, got " + Brief(*it));
        }
        t.isPixels = true;
        t.pixels = {v["x"].get<float>(), v["y"].get<float>()};
        return t;
    }
    Fail(index, field, "expected a target name or {\"x\": X, \"y\": Y}, got " + Brief(v));
}

// The "seconds" of a move or a key step.
double SecondsField(const json& v, size_t index) {
    const double seconds = NonNegativeNumber(v, index, "seconds");
    // The limit itself is allowed: 3600 passes, 3600.5 does not.
    if (seconds > kMaxSeconds)
        Fail(index, "seconds",
             "at most " + std::to_string(static_cast<long>(kMaxSeconds)) + " seconds, got " +
                 Brief(v));
    return seconds;
}

std::string FileField(const json& v, size_t index, const std::string& field) {
    if (!v.is_string() || v.get<std::string>().empty()) Fail(index, field, "expected a file name");
    return v.get<std::string>();
}
}  // namespace

Step ParseStep(const json& v, size_t index) {
    if (!v.is_object())
        throw ScriptError(StepName(index) + ": expected an object, got " + Brief(v));
    static const char* kinds[] = {"wait", "frames", "press", "move",       "release",
                                  "tap",  "key",    "dump",  "screenshot", "expect"};
    std::string kind;
    // The search goes through all kinds instead of stopping at the first hit, so that a step with
    // both "press" and "tap" is refused rather than half obeyed.
    for (const char* k : kinds)
        if (v.contains(k)) {
            if (!kind.empty())
                throw ScriptError(StepName(index) + ": one action per step, found \"" + kind +
                                  "\" and \"" + k + "\"");
            kind = k;
        }
    if (kind.empty()) {
        // The library keeps object keys sorted, so the key quoted is the alphabetically first one,
        // not necessarily the first one written.
        const std::string first = v.empty() ? std::string("(none)") : v.begin().key();
        throw ScriptError(StepName(index) + ": unknown step \"" + first +
                          "\" (expected wait, frames, press, move, release, tap, key, dump, "
                          "screenshot or expect)");
    }
    // Extra keys are errors, so a misspelled option cannot be silently ignored. "seconds" passes
    // only beside move or key; {"tap": "shop", "seconds": 1} fails and names that field.
    for (const auto& [key, _] : v.items())
        if (key != kind && !((kind == "move" || kind == "key") && key == "seconds"))
            Fail(index, key, "unknown field in a \"" + kind + "\" step");

    Step s;
    s.index = index;
    const json& arg = v[kind];
    if (kind == "wait") {
        s.kind = Step::Kind::Wait;
        s.seconds = NonNegativeNumber(arg, index, kind);
        if (s.seconds > kMaxSeconds)
            Fail(index, kind,
                 "at most " + std::to_string(static_cast<long>(kMaxSeconds)) + " seconds, got " +
                     Brief(arg));
    } else if (kind == "frames") {
        s.kind = Step::Kind::Frames;
        const double n = NonNegativeNumber(arg, index, kind);
        if (n != std::floor(n))
            Fail(index, kind, "expected a whole number of frames, got " + Brief(arg));
        if (n > kMaxFrames)
            Fail(index, kind,
                 "at most " + std::to_string(kMaxFrames) + " frames, got " + Brief(arg));
        // The cast comes after the whole-number and range checks, because converting a double that
        // does not fit a long is undefined. 2.0 is accepted as 2, while 2.5 was refused above.
        s.frames = static_cast<long>(n);
    } else if (kind == "press" || kind == "move" || kind == "release" || kind == "tap") {
        s.kind = kind == "press"     ? Step::Kind::Press
                 : kind == "move"    ? Step::Kind::Move
                 : kind == "release" ? Step::Kind::Release
                                     : Step::Kind::Tap;
        s.target = ParseTarget(arg, index, kind);
        // Of the four gestures only a move can get here with "seconds"; the field check above has
        // turned it away for the others.
        if (v.contains("seconds")) s.seconds = SecondsField(v["seconds"], index);
    } else if (kind == "key") {
        s.kind = Step::Kind::Key;
        const std::optional<Key> key =
            arg.is_string() ? KeyNamed(arg.get<std::string>()) : std::nullopt;
        if (!key)
            Fail(index, kind,
                 "expected a key name (Left, Right, Up, Down, A, D, S, W, Q, E, Space, Return, "
                 "Escape, F11, F12), got " +
                     Brief(arg));
        s.key = *key;
        // Without the field, seconds stays 0, which PressKey takes as a hold of one frame.
        if (v.contains("seconds")) s.seconds = SecondsField(v["seconds"], index);
    } else if (kind == "dump") {
        s.kind = Step::Kind::Dump;
        s.file = FileField(arg, index, kind);
    } else if (kind == "screenshot") {
        s.kind = Step::Kind::Screenshot;
        s.file = FileField(arg, index, kind);
    } else {
        s.kind = Step::Kind::Expect;
        if (!arg.is_object()) Fail(index, kind, "expected {\"path\": P, \"equals\": V}");
        for (const auto& [key, _] : arg.items())
            if (key != "path" && key != "equals") Fail(index, "expect." + key, "unknown field");
        auto path = arg.find("path");
        if (path == arg.end() || !path->is_string() || path->get<std::string>().empty())
            Fail(index, "expect.path", "expected a dot-separated path");
        // Presence is tested, not value, so "equals": null is a valid expectation.
        if (!arg.contains("equals")) Fail(index, "expect.equals", "missing");
        s.path = path->get<std::string>();
        // Held by a shared pointer to const, so copies of the Step share one value instead of
        // duplicating the JSON.
        s.equals = std::make_shared<const json>(arg["equals"]);
    }
    return s;
}

std::vector<Step> ParseScript(const json& script) {
    if (!script.is_object()) throw ScriptError("script: expected {\"steps\": [...]}");
    for (const auto& [key, _] : script.items())
        if (key != "steps") throw ScriptError("script, field \"" + key + "\": unknown field");
    auto steps = script.find("steps");
    if (steps == script.end() || !steps->is_array())
        throw ScriptError("script, field \"steps\": expected a list of steps");
    std::vector<Step> out;
    size_t index = 0;
    // Numbering starts at 1, as messages show it. The first bad step throws out of the loop, so no
    // partial list is returned; an empty list is valid and gives no steps.
    for (const json& s : *steps) out.push_back(ParseStep(s, ++index));
    return out;
}

std::vector<Step> ParseScriptText(const std::string& text, const std::string& source) {
    try {
        return ParseScript(ParseJson(text));
    } catch (const ScriptError& e) {
        // Puts the source in front of the message, giving for example: demo.json: step 2, field
        // "wait": expected a number, got "x".
        throw ScriptError(source + ": " + e.what());
    }
}

// Walks down one level per part: "units.2.hp" takes the key units, element 2 of that list, then
// its key hp. The result points into `dump`, so the dump must outlive it. An empty path yields the
// whole dump, and a key that itself contains a dot cannot be reached.
const json* Lookup(const json& dump, const std::string& path) {
    const json* at = &dump;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '.')) {
        if (at->is_object()) {
            auto it = at->find(part);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            size_t i = 0;
            const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), i);
            // The digits must use up the whole part, so "1x", "-1" and an empty part find nothing
            // instead of some nearby element.
            if (part.empty() || ec != std::errc() || end != part.data() + part.size())
                return nullptr;
            if (i >= at->size()) return nullptr;
            at = &(*at)[i];
        } else {
            return nullptr;
        }
    }
    return at;
}

bool Matches(const json& actual, const json& expected) {
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>(), e = expected.get<double>();
        // The tolerance is relative: 0.1 + 0.2 matches 0.3, but an expected 0 is matched only by
        // 0, as the margin shrinks with the values. The plain equality also lets equal infinities
        // match, whose difference is not a number.
        return a == e || std::abs(a - e) <= 1e-9 * std::max(std::abs(a), std::abs(e));
    }
    if (actual.is_array() && expected.is_array()) {
        if (actual.size() != expected.size()) return false;
        for (size_t i = 0; i < actual.size(); ++i)
            if (!Matches(actual[i], expected[i])) return false;
        return true;
    }
    if (actual.is_object() && expected.is_object()) {
        // Equal sizes plus every expected key being found mean the key sets are identical. An
        // extra field in the dump therefore fails the match; to test one field, give a path that
        // leads to it.
        if (actual.size() != expected.size()) return false;
        for (const auto& [k, v] : expected.items()) {
            auto it = actual.find(k);
            if (it == actual.end() || !Matches(*it, v)) return false;
        }
        return true;
    }
    return actual == expected;
}

Runner::Runner(Application& app) : app_(app) {}

void Runner::AddResolver(Resolver resolver) {
    resolvers_.push_back(std::move(resolver));
}
void Runner::AddDumpSection(DumpSection section) {
    sections_.push_back(std::move(section));
}

json Runner::Dump() const {
    const Clock& c = app_.scene().clock();
    // Time is rounded to milliseconds, so 1.23456 is dumped as 1.235. Sections then fill the same
    // object in the order added, and a later one can overwrite an earlier one's keys.
    json dump = {{"frame", c.frameCount}, {"time", std::round(c.time * 1000.0) / 1000.0}};
    for (const auto& section : sections_) section(dump);
    return dump;
}

std::optional<Vector2> Runner::Resolve(const Target& target, Gesture gesture,
                                       std::string& error) const {
    if (target.isPixels) return target.pixels;
    // The gesture is passed along because one name may map to different points for a press and a
    // drop. A resolver that returns nothing hands the question to the next.
    for (const auto& r : resolvers_)
        if (auto p = r(target.name, gesture)) return p;
    error = "target \"" + target.name + "\" is unknown or not on screen now";
    return std::nullopt;
}

void Runner::RunFrames(long frames) {
    // Frame does the work in the condition; once it returns false the remaining frames are
    // dropped, and callers learn of it through quitRequested.
    for (long i = 0; i < frames && app_.Frame(); ++i) {
    }
}

bool Runner::RunSeconds(double seconds, std::string& error) {
    const Clock& c = app_.scene().clock();
    // The small slack absorbs rounding in the summed frame times, which could otherwise cost an
    // extra frame. It also makes a wait of 0 return without running any frame.
    const double until = c.time + seconds - 1e-9;
    const double unscaledUntil = c.unscaledTime + seconds - 1e-9;
    // Game time stands still at a time scale of zero (a paused game): the wait then counts
    // unscaled time instead, so that a script can wait on the pause panel; docs/automation.md
    // says so. A time scale so small that the wait would take more than twice its length in
    // unscaled time gives up and says so, rather than running for hours.
    const double unscaledLimit = c.unscaledTime + 2 * seconds + 1;
    while (c.time < until) {
        // The scale is read anew on each pass, as it may change during the wait. Unscaled time
        // counts from the start of the wait: if a 2 second wait is paused after 1.5 seconds at
        // normal speed, it ends about 0.5 seconds later.
        if (c.timeScale <= 0 && c.unscaledTime >= unscaledUntil) return true;
        if (!app_.Frame()) return true;  // the game quit: nothing left to wait for
        // A 10 second wait may take 21 unscaled seconds. A scale of 0.5 needs 20 and finishes; 0.4
        // would need 25 and gives up.
        if (c.timeScale > 0 && c.unscaledTime > unscaledLimit) {
            error = "game time ran too slowly (time scale " + std::to_string(c.timeScale) +
                    "); the wait did not finish";
            return false;
        }
    }
    return true;
}

bool Runner::PressKey(Key key, double seconds, std::string& error) {
    app_.OverrideKey(key, true);
    bool held = true;
    if (seconds > 0)
        held = RunSeconds(seconds, error);
    else
        RunFrames(1);
    // Released even when the hold gave up, so that no key stays down behind the script's back.
    app_.OverrideKey(key, false);
    // The game needs one frame with the key up to see the release; only then does the key go back
    // to the platform.
    RunFrames(1);
    app_.ClearKeyOverride(key);
    return held;
}

bool Runner::WriteDump(const std::string& file, std::ostream& out, std::string& error) const {
    const std::string text = Dump().dump();
    if (file == "-") {
        if (WriteLine(out, text)) return true;
        error = "cannot write the dump to the standard output";
        return false;
    }
    std::string why;
    // The line break matches what WriteLine adds for standard output.
    if (WriteFileAtomically(file, text + '\n', why)) return true;
    error = "cannot write the dump to " + file + ": " + why;
    return false;
}

StepResult Runner::Run(const Step& s) {
    StepResult result;
    // Fills the shared result and returns it, so a failing case can leave Run in one statement.
    auto error = [&](std::string message) {
        result.status = StepResult::Status::Error;
        result.message = StepName(s.index) + ": " + message;
        return result;
    };
    std::string why;
    switch (s.kind) {
        case Step::Kind::Wait:
            if (!RunSeconds(s.seconds, why)) return error(why);
            break;
        case Step::Kind::Frames:
            RunFrames(s.frames);
            break;
        case Step::Kind::Press:
        case Step::Kind::Tap: {
            auto at =
                Resolve(s.target, s.kind == Step::Kind::Press ? Gesture::Press : Gesture::Tap, why);
            // Nothing has been overridden at this point, so an unknown target leaves the pointer
            // as it was.
            if (!at) return error(why);
            app_.OverridePointer(*at, true);
            held_ = true;
            RunFrames(1);
            // A tap takes two frames, one down and one up, so that the game sees both changes. A
            // press stops after the first and leaves held_ set. The pointer override stays in
            // place after the step either way.
            if (s.kind == Step::Kind::Tap) {
                app_.OverridePointer(*at, false);
                held_ = false;
                RunFrames(1);
            }
            break;
        }
        case Step::Kind::Move:
        case Step::Kind::Release: {
            const Gesture g = s.kind == Step::Kind::Move ? Gesture::Move : Gesture::Release;
            auto at = Resolve(s.target, g, why);
            if (!at) return error(why);
            const Vector2 from = app_.pointerPosition();
            // The last frame's length stands in for the coming ones; before any frame has run it
            // is 0, and 1/60 is used to avoid dividing by zero.
            const float step = app_.scene().clock().unscaledDeltaTime > 0
                                   ? app_.scene().clock().unscaledDeltaTime
                                   : 1.0f / 60.0f;
            // Half a second at 1/60 gives 30 frames. The lower bound of 1 covers durations that
            // round to none, so the pointer still arrives.
            const long frames = s.seconds > 0 ? std::max(1L, std::lround(s.seconds / step)) : 1;
            for (long i = 1; i <= frames; ++i) {
                // The end point was resolved once, before moving. From x 100 to 400 in 30 frames
                // the pointer advances 10 per frame and lands on the target when i equals frames.
                // held_ decides whether this is a drag or a hover.
                app_.OverridePointer(from + (*at - from) * (static_cast<float>(i) / frames), held_);
                RunFrames(1);
            }
            // The pointer has already spent a frame at the target in its previous state, so a drag
            // arrives there before the button goes up in a frame of its own.
            if (s.kind == Step::Kind::Release) {
                app_.OverridePointer(*at, false);
                held_ = false;
                RunFrames(1);
            }
            break;
        }
        case Step::Kind::Key:
            if (!PressKey(s.key, s.seconds, why)) return error(why);
            break;
        case Step::Kind::Dump: {
            if (s.file == "-") {
                // The dump is handed back rather than printed, because only the caller knows the
                // output stream. WriteDump uses its stream for "-" alone, so the sink below merely
                // fills the parameter.
                result.answer = std::make_shared<const json>(Dump());
            } else if (std::ostringstream sink; !WriteDump(s.file, sink, why)) {
                return error(why);
            }
            break;
        }
        case Step::Kind::Screenshot:
            // Calling an empty std::function would throw, so an unset callback is reported as an
            // ordinary step error.
            if (!screenshot_) return error("screenshots are not available here");
            if (!screenshot_(s.file, why)) return error(why);
            break;
        case Step::Kind::Expect: {
            // Kept in a local because Lookup returns a pointer into it. No frame runs here, so the
            // state compared is the one the previous step left.
            const json dump = Dump();
            const json* actual = Lookup(dump, s.path);
            if (!actual || !Matches(*actual, *s.equals)) {
                // A status of its own lets RunScript return 1 for a failed expectation and 2 for a
                // step that could not run.
                result.status = StepResult::Status::ExpectFailed;
                result.message = StepName(s.index) + ": expected " + s.path + " = " +
                                 Brief(*s.equals) + ", found " +
                                 (actual ? Brief(*actual) : std::string("nothing at that path"));
            }
            break;
        }
    }
    return result;
}

int Runner::RunScript(const std::vector<Step>& steps, std::ostream& out, std::ostream& err) {
    for (const Step& s : steps) {
        StepResult r = Run(s);
        if (r.answer &&
            !WriteLine(out, r.answer->dump(-1, ' ', false, json::error_handler_t::replace))) {
            err << StepName(s.index) << ": cannot write the answer to the standard output\n";
            return 2;
        }
        if (r.status == StepResult::Status::ExpectFailed) {
            err << r.message << '\n';
            return 1;
        }
        if (r.status == StepResult::Status::Error) {
            err << r.message << '\n';
            return 2;
        }
        // Tested after the failure checks, so a step that both fails and quits still reports its
        // failure. Steps left over after a quit are skipped and the result is 0.
        if (app_.quitRequested()) break;
    }
    return 0;
}

std::string Runner::AnswerLine(const std::string& line, size_t index) {
    json answer;
    try {
        const Step s = ParseStep(ParseJson(line), index);
        StepResult r = Run(s);
        if (r.status != StepResult::Status::Ok)
            answer = {{"ok", false}, {"error", r.message}};
        else if (r.answer)
            answer = *r.answer;
        else
            answer = {{"ok", true}};
    } catch (const ScriptError& e) {
        const std::string what = e.what();
        // ParseStep's messages already begin with the step, ParseJson's do not. The latter get the
        // prefix here, as in "step 3: not valid JSON (...)".
        const bool named = what.rfind("step ", 0) == 0;
        answer = {{"ok", false}, {"error", named ? what : StepName(index) + ": " + what}};
    }
    // Without indentation, and with line breaks in strings escaped, the answer stays on one line,
    // as the line protocol requires.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

int Runner::RunLines(std::istream& in, std::ostream& out) {
    std::string line;
    size_t index = 0;
    while (std::getline(in, line)) {
        // Blank lines get no answer and no number; the \r covers input with Windows line endings.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // Nobody hears the answers any more: the rest would run blind.
        if (!WriteLine(out, AnswerLine(line, ++index))) return 2;
        // Checked after the answer is written, so the step that caused the quit is still answered.
        if (app_.quitRequested()) break;
    }
    return 0;
}

}  // namespace engine::automation
