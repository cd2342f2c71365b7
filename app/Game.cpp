#include "app/Game.h"

#include "engine/core/PreferenceStore.h"
#include "engine/math/Math.h"

namespace gridsiege {

namespace {
// A turning marker, so that a run shows time passing until the board arrives.
struct Turner : engine::Component {
    float degreesPerSecond = 45;

protected:
    void Update() override {
        transform().Rotate({0, 1, 0}, degreesPerSecond * engine::Time::deltaTime(), engine::Space::World);
    }
};
}  // namespace

void BuildGame(engine::Scene& scene, engine::automation::Runner& runner) {
    scene.Build("Demo", [](engine::SceneObject& root) { root.AddComponent<Turner>(); });
    runner.AddDumpSection([](nlohmann::json& dump) {
        const engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
        nlohmann::json p = nlohmann::json::object();
        for (const auto& entry : prefs.values())
            std::visit([&](const auto& v) { p[entry.first] = v; }, entry.second);
        dump["prefs"] = p;
    });
}

}  // namespace gridsiege
