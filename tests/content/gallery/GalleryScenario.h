#pragma once
// The kit gallery, headless, driven as a script drives it: automation steps against "ui:NAME"
// targets that become pointer presses and releases through the event system, key steps, and
// the dump's "gallery" object to read the result. A stage's test opens its stage from the
// list, as a person would.
#include <gtest/gtest.h>

#include <string>

#include "content/gallery/Gallery.h"
#include "content/gallery/GalleryAutomation.h"
#include "content/gallery/GalleryScene.h"
#include "engine/platform/Automation.h"
#include "tests/support/Harness.h"

namespace gallery_scenario {

using nlohmann::json;

class GalleryScenario : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    engine::automation::Runner runner{h.app()};
    content::gallery::Gallery* gallery = nullptr;
    int quits = 0;  // Escape on the list

    GalleryScenario() {
        gallery = &content::gallery::BuildGallery(h.scene(), nullptr, [this] { ++quits; });
        content::gallery::RegisterGalleryAutomation(runner, *gallery);
        h.Step();
    }

    // Runs one step given as JSON text, e.g. Do(R"({"tap": "ui:movement"})").
    void Do(const std::string& step) {
        const auto result = Try(step);
        ASSERT_EQ(result.status, engine::automation::StepResult::Status::Ok)
            << step << ": " << result.message;
    }
    engine::automation::StepResult Try(const std::string& step) {
        return runner.Run(engine::automation::ParseStep(json::parse(step), ++steps_));
    }
    void Tap(const std::string& target) { Do(R"({"tap": ")" + target + R"("})"); }
    // Opens a stage from the list by a tap on its button.
    void Open(const std::string& stage) {
        Tap("ui:" + stage);
        ASSERT_EQ(At("gallery.stage"), stage);
    }
    void Wait(double seconds) { Do(R"({"wait": )" + std::to_string(seconds) + "}"); }

    json Dump() const { return runner.Dump(); }
    json At(const std::string& path) const {
        const json dump = Dump();
        const json* value = engine::automation::Lookup(dump, path);
        return value ? *value : json();
    }
    // A dumped [x, y, z].
    engine::Vector3 Vec(const std::string& path) const {
        const json v = At(path);
        if (!v.is_array() || v.size() != 3) {
            ADD_FAILURE() << path << " is " << v.dump();
            return engine::Vector3(0);
        }
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

  private:
    size_t steps_ = 0;
};

}  // namespace gallery_scenario
