#pragma once
// The script tests' rows, one per level script: what each builds and when it shoots. A header
// of its own so that the catalogue's test can hold every scripted level to having its row.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "opponent/Level0AI.h"
#include "opponent/Level1AI.h"
#include "opponent/Level2AI.h"
#include "opponent/Level3AI.h"
#include "opponent/Level4AI.h"
#include "opponent/Level5AI.h"
#include "opponent/Level6AI.h"
#include "opponent/Level7AI.h"
#include "opponent/Level8AI.h"
#include "opponent/Level9AI.h"

namespace scenario {

template <class Script>
inline std::function<void(engine::SceneObject&)> With() {
    return [](engine::SceneObject& o) { o.AddComponent<Script>(); };
}

struct ScriptCase {
    const char* name;
    std::function<void(engine::SceneObject&)> script;
    // The opponent's grid once the set-up is over, just before the first cycle's bomb.
    float setUpEnd;
    std::string afterSetUp;
    // Nominal shot times from the level's first frame, up to `until`.
    std::vector<float> shots;
    float until;
};
inline void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

inline const std::vector<ScriptCase> kScripts{
    {"Level0", With<Level0AI>(), 18.5f, ". H0 . H1 B0 .", {23.0f}, 60},
    {"Level1", With<Level1AI>(), 6.0f, ". . . H0 . H0", {6.3f, 10.5f, 14.7f}, 16},
    {"Level2", With<Level2AI>(), 8.0f, ". . . H1 . .", {8.3f, 12.5f, 16.7f}, 18},
    {"Level3", With<Level3AI>(), 5.5f, ". H0 H0 . . T0", {5.8f, 9.5f, 13.2f}, 14},
    {"Level4", With<Level4AI>(), 9.5f, "H0 H1 . . . .", {9.8f, 13.5f, 17.2f}, 18},
    {"Level5", With<Level5AI>(), 7.5f, "H0 T0 H0 T0 . .", {7.8f, 11.5f, 15.2f}, 16},
    {"Level6", With<Level6AI>(), 7.5f, "H0 H0 H0 H0 . .", {7.8f, 12.5f, 18.2f, 24.9f, 32.6f}, 33},
    {"Level7", With<Level7AI>(), 7.5f, ". H0 T0 H0 B0 .", {7.8f, 12.5f, 18.2f, 24.9f}, 25},
    {"Level8", With<Level8AI>(), 9.0f, "H0 H0 H0 T0 . .", {4.1f, 9.3f, 13.5f, 18.7f, 24.9f}, 25},
    {"Level9", With<Level9AI>(), 9.0f, "T0 H0 H0 H0 . H0", {9.3f, 13.5f, 18.7f, 24.9f}, 25},
};

}  // namespace scenario
