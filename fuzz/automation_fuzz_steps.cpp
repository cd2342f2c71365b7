// The automation's step readers on arbitrary text, in both modes: a script file parses to
// steps or raises ScriptError, and each line of the line mode yields steps or an answer that
// can be written out; nothing else may escape, crash or hang.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Automation.h"

using namespace engine::automation;

namespace {
void ScriptMode(const std::string& text) {
    try {
        for (const Step& step : ParseScriptText(text, "fuzz.json"))
            if (step.kind == Step::Kind::Expect) (void)Brief(*step.equals);
    } catch (const ScriptError& e) {
        (void)nlohmann::json(e.what()).dump(-1, ' ', false,
                                            nlohmann::json::error_handler_t::replace);
    }
}

void LineMode(const std::string& text) {
    std::istringstream lines(text);
    size_t index = 0;
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json answer;
        try {
            (void)ParseStep(ParseJson(line), ++index);
            answer = {{"ok", true}};
        } catch (const ScriptError& e) {
            answer = {{"ok", false}, {"error", e.what()}};
        }
        // The answer must always be writable, whatever bytes the line held.
        (void)answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ScriptMode(text);
    LineMode(text);
    return 0;
}
