/*
 * Tests scripted play from JSON text to game input. ParseScriptText turns a script into steps or
 * throws ScriptError naming the step and field; a Runner then plays the steps frame by frame
 * against the harness's app. Probe components record what the game sees in each Update, so the
 * tests can check input by frame. RunScript reports through its exit code and error stream, while
 * RunLines reads one step per line and answers each with a line of JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/platform/Automation.h"
#include "tests/support/Harness.h"

namespace engine::automation {
namespace {

using json = nlohmann::json;

TEST(AutomationParseTest, BadScriptsNameTheStepAndTheField) {
    struct Case {
        const char* script;
        // Only a part of the message is given, and it is searched for in the full text. Steps are
        // counted from 1, and nested fields are written with a dot, as in "press.y".
        const char* message;
    };
    const Case cases[] = {
        {R"([1, 2])", "script: expected {\"steps\": [...]}"},
        {R"({"steps": 3})", "field \"steps\": expected a list"},
        {R"({"steps": [], "extra": 1})", "field \"extra\": unknown field"},
        {R"({"steps": [{"frames": 1}, {"jump": 2}]})", "step 2: unknown step \"jump\""},
        {R"({"steps": [{"wait": "soon"}]})", "step 1, field \"wait\": expected a number"},
        {R"({"steps": [{"wait": -1}]})", "step 1, field \"wait\": expected a number of 0 or more"},
        {R"({"steps": [{"frames": 1.5}]})", "step 1, field \"frames\": expected a whole number"},
        {R"({"steps": [{"press": {"x": 1}}]})", "step 1, field \"press.y\": missing"},
        {R"({"steps": [{"press": 7}]})", "step 1, field \"press\": expected a target name"},
        {R"({"steps": [{"tap": "shop:Home", "seconds": 1}]})",
         "step 1, field \"seconds\": unknown field"},
        {R"({"steps": [{"move": "x", "seconds": "1"}]})",
         "step 1, field \"seconds\": expected a number"},
        {R"({"steps": [{"expect": {"path": "purse"}}]})",
         "step 1, field \"expect.equals\": missing"},
        {R"({"steps": [{"expect": {"equals": 1}}]})", "step 1, field \"expect.path\""},
        {R"({"steps": [{"wait": 1, "frames": 2}]})", "step 1: one action per step"},
        {R"({"steps": [{"dump": ""}]})", "step 1, field \"dump\": expected a file name"},
        {R"({"steps": [{"key": "Tab"}]})", "step 1, field \"key\": expected a key name"},
        {R"({"steps": [{"key": 5}]})", "step 1, field \"key\": expected a key name"},
        {R"({"steps": [{"key": "Q", "seconds": -1}]})",
         "step 1, field \"seconds\": expected a number of 0 or more"},
        {R"({"steps": [)", "s.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            ParseScriptText(c.script, "s.json");
            // Reached only if the parser did not throw; without it, a bad script that was accepted
            // would pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// The nesting bound counts lists and objects, not the brackets inside texts (escaped quotes
// included), and stops exactly past its depth: the script object, its steps and the step are
// three levels, an expect two more.
TEST(AutomationParseTest, TheNestingBoundCountsLevelsNotBracketsInTexts) {
    // Script object, steps list, step object and expect object make four levels, and the brackets
    // add one each. So kMaxNesting - 4 brackets land exactly on the bound and one more goes past
    // it.
    auto expectNested = [](int levels) {
        return R"({"steps": [{"expect": {"path": "frame", "equals": )" + std::string(levels, '[') +
               std::string(levels, ']') + "}}]}";
    };
    const std::string brackets(200, '[');
    struct Case {
        std::string script;
        bool accepted;
    };
    const Case cases[] = {
        {expectNested(kMaxNesting - 4), true},
        {expectNested(kMaxNesting - 3), false},
        {R"({"steps": [{"dump": ")" + brackets + R"("}]})", true},
        {R"({"steps": [{"dump": "a\")" + brackets + R"(\\"}]})", true},
        {R"({"steps": [{"dump": "a\\"}, )" + brackets + "]}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.substr(0, 90));
        try {
            const std::vector<Step> steps = ParseScriptText(c.script, "s.json");
            EXPECT_TRUE(c.accepted);
            EXPECT_EQ(steps.size(), 1u);
        } catch (const ScriptError& e) {
            EXPECT_FALSE(c.accepted) << e.what();
            // The fifth case is not valid JSON either, so the wording matters: the bound has to be
            // what rejects it, not a syntax error.
            EXPECT_NE(std::string(e.what()).find("nested more than"), std::string::npos)
                << e.what();
        }
    }
}

TEST(AutomationParseTest, PathsIndexObjectsAndArrays) {
    const json dump =
        json::parse(R"({"player": [{"item": null}, {"item": {"type": "Home", "level": 1}}]})");
    ASSERT_NE(Lookup(dump, "player.1.item.type"), nullptr);
    EXPECT_EQ(*Lookup(dump, "player.1.item.type"), "Home");
    // A value that is present but null gives a pointer to a JSON null. A path that leads nowhere,
    // by a bad index, a word used on a list or a step below a text, gives nullptr.
    EXPECT_TRUE(Lookup(dump, "player.0.item")->is_null());
    EXPECT_EQ(Lookup(dump, "player.2"), nullptr);
    EXPECT_EQ(Lookup(dump, "player.x"), nullptr);
    EXPECT_EQ(Lookup(dump, "player.1.item.type.more"), nullptr);
    // Numbers compare by value whatever their JSON type, but a text is not converted to a number.
    EXPECT_TRUE(Matches(json(1), json(1.0)));
    EXPECT_FALSE(Matches(json("1"), json(1)));
}

class AutomationRunTest : public ::testing::Test {
  protected:
    testing::Harness h;
    Runner runner{h.app()};
    std::vector<Step> Parse(const char* text) { return ParseScriptText(text, "test"); }
};

TEST_F(AutomationRunTest, PointerStepsDriveTheInputAndNamedTargetsUseTheResolvers) {
    std::vector<std::pair<std::string, Gesture>> asked;
    // A resolver turns a target name into a screen position, and returns nullopt for a name it
    // does not know.
    runner.AddResolver([&](const std::string& name, Gesture g) -> std::optional<Vector2> {
        asked.emplace_back(name, g);
        if (name == "cell:player:0") return Vector2(100, 200);
        return std::nullopt;
    });
    std::vector<PointerState> seen;
    struct Probe : Component {
        std::vector<PointerState>* seen;
        void Update() override { seen->push_back(scene().input().pointer); }
    };
    h.scene().CreateObject("probe").AddComponent<Probe>().seen = &seen;
    std::ostringstream out, err;
    const int code = runner.RunScript(
        Parse(
            R"({"steps": [{"press": "cell:player:0"}, {"move": {"x": 200, "y": 200}, "seconds": 0.05},
                            {"release": {"x": 300, "y": 100}}]})"),
        out, err);
    EXPECT_EQ(code, 0) << err.str();
    // One frame for the press, three for the move (0.05 s at 1/60 s) and two for the release,
    // which first moves with the pointer held and lifts it a frame later.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_TRUE(seen[0].down && seen[0].held);
    EXPECT_EQ(seen[0].position, Vector2(100, 200));
    // The second of the move's three frames: 100 + 100 * 2 / 3. The third lands exactly on the
    // target.
    EXPECT_EQ(seen[2].position, Vector2(166.666672f, 200));  // three frames of 1/60 s
    EXPECT_EQ(seen[3].position, Vector2(200, 200));
    EXPECT_TRUE(seen[4].held && seen[4].position == Vector2(300, 100)) << "moves, then lifts";
    EXPECT_TRUE(seen[5].up && !seen[5].held);
    EXPECT_EQ(asked.front(), (std::pair<std::string, Gesture>{"cell:player:0", Gesture::Press}));
}

// A key step presses for one frame (or S seconds) and releases on the next, over whatever the
// platform reports; the platform has the key back afterwards.
TEST_F(AutomationRunTest, KeyStepsHoldTheKeyForTheirFramesThenHandItBack) {
    struct Frame {
        bool held, down, up;
    };
    std::vector<Frame> seen;
    struct Probe : Component {
        std::vector<Frame>* seen;
        void Update() override {
            seen->push_back(
                {Input::GetKey(Key::Q), Input::GetKeyDown(Key::Q), Input::GetKeyUp(Key::Q)});
        }
    };
    h.scene().CreateObject("probe").AddComponent<Probe>().seen = &seen;
    std::ostringstream out, err;
    ASSERT_EQ(runner.RunScript(Parse(R"({"steps": [{"key": "Q"}, {"key": "Q", "seconds": 0.05}]})"),
                               out, err),
              0)
        << err.str();
    // One frame held, one released; then three held (0.05 s of 1/60 s frames), one released.
    ASSERT_EQ(seen.size(), 6u);
    // The down flag shows only in the first held frame and the up flag only in the one after the
    // last. That gives game code one clear press and one clear release per step.
    EXPECT_TRUE(seen[0].held && seen[0].down);
    EXPECT_TRUE(!seen[1].held && seen[1].up);
    EXPECT_TRUE(seen[2].down && seen[3].held && !seen[3].down && seen[4].held);
    EXPECT_TRUE(seen[5].up && !seen[5].held);
    // The platform's own key reaches the game again.
    h.platform().SetKey(Key::Q, true);
    // A seventh frame, outside the script. If the runner still held on to Q, the platform's press
    // would not get through.
    h.Step();
    EXPECT_TRUE(seen.back().held && seen.back().down);
}

TEST_F(AutomationRunTest, ExpectFailureEndsWithCodeOneAndUnknownTargetsWithTwo) {
    std::ostringstream out, err;
    EXPECT_EQ(
        runner.RunScript(
            Parse(R"({"steps": [{"frames": 2}, {"expect": {"path": "frame", "equals": 3}}]})"), out,
            err),
        1);
    // The two frames of the first step leave the counter at 2, so the error gives both the wanted
    // and the found value, with the step's number.
    EXPECT_NE(err.str().find("step 2: expected frame = 3, found 2"), std::string::npos)
        << err.str();
    // Empties the stream, so the next check cannot match text from the first run.
    err.str("");
    // A failed expectation gives 1, but a target that no resolver knows gives 2, so a caller can
    // tell a wrong game state from a script that cannot run.
    EXPECT_EQ(runner.RunScript(Parse(R"({"steps": [{"tap": "shop:Nothing"}]})"), out, err), 2);
    EXPECT_NE(err.str().find("\"shop:Nothing\" is unknown"), std::string::npos) << err.str();
}

TEST_F(AutomationRunTest, LineModeAnswersEveryStepWithOneLine) {
    // Adds a value to the dump. The dump step prints it, and the expect step looks up its path in
    // it.
    runner.AddDumpSection([](json& d) { d["purse"] = 130; });
    std::istringstream in(
        "{\"wait\": 0.1}\n\n{\"dump\": \"-\"}\n{\"frames\": \"x\"}\n{\"expect\": {\"path\": "
        "\"purse\", \"equals\": 5}}\n");
    std::ostringstream out;
    // The result is 0 although two steps fail: in this mode errors go into the answers, and the
    // lines after them still run.
    EXPECT_EQ(runner.RunLines(in, out), 0);
    std::istringstream lines(out.str());
    std::vector<json> answers;
    for (std::string l; std::getline(lines, l);) answers.push_back(json::parse(l));
    // The blank line gets no answer and no number: five lines go in, four answers come out, and
    // the bad "frames" line is step 3.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0], json({{"ok", true}}));
    EXPECT_EQ(answers[1]["purse"], 130);
    // A dump to "-" takes the place of the plain ok answer. The wait of 0.1 s before it took 6
    // frames of 1/60 s.
    EXPECT_EQ(answers[1]["frame"], 6);
    EXPECT_EQ(answers[2]["ok"], false);
    EXPECT_NE(answers[2]["error"].get<std::string>().find("step 3, field \"frames\""),
              std::string::npos);
    EXPECT_EQ(answers[3]["ok"], false);
    EXPECT_NE(answers[3]["error"].get<std::string>().find("expected purse = 5, found 130"),
              std::string::npos);
}

}  // namespace
}  // namespace engine::automation
