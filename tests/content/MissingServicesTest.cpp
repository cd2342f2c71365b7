// A scene missing a service the game's components look up: each component refuses loudly (an
// error naming itself and the service) and goes on without it, never reaching through nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/Cell.h"
#include "economy/HomeAtStart.h"
#include "economy/Merging.h"
#include "engine/core/Input.h"
#include "engine/ui/PointerEventData.h"
#include "flow/GameManager.h"
#include "flow/LevelCompleteDetector.h"
#include "flow/Tutorial.h"
#include "tests/support/Harness.h"
#include "ui/FightEndUI.h"
#include "ui/FightUI.h"

namespace {

struct Case {
    const char* name;
    // Places the component in an empty scene and makes it do the work that needs the service.
    std::function<void(engine::testing::Harness&)> run;
    const char* message;
};

template <class C>
C& Place(engine::testing::Harness& h) {
    return h.scene()
        .CreateObject(std::string("lone ") + typeid(C).name())
        .template AddComponent<C>();
}

const Case kCases[] = {
    {"Merging",
     [](auto& h) {
         Place<Merging>(h);
         h.Step(2);
     },
     "Merging: no EventManager in the scene"},
    {"HomeAtStart",
     [](auto& h) {
         engine::SceneObject& o = h.scene().CreateObject("cell");
         o.AddComponent<Cell>();
         o.AddComponent<HomeAtStart>();
         h.Step(2);
     },
     "HomeAtStart: no Controllers in the scene"},
    {"GameManager",
     [](auto& h) {
         Place<GameManager>(h);
         h.Step(40);
         h.Press({10, 10});  // the first press after frame 30 would start the game
         h.Step(2);
     },
     "GameManager: no UIController in the scene"},
    {"LevelCompleteDetector",
     [](auto& h) {
         Place<LevelCompleteDetector>(h);
         h.Step(1);
     },
     "LevelCompleteDetector: no EventManager in the scene"},
    {"Tutorial",
     [](auto& h) {
         Place<Tutorial>(h);
         h.Step(2);
     },
     "Tutorial: no EventManager in the scene"},
    {"FightUI", [](auto& h) { Place<FightUI>(h).OnPointerEnter(engine::PointerEventData{}); },
     "FightUI: no EventManager in the scene"},
    {"FightEndUI", [](auto& h) { Place<FightEndUI>(h).OnPointerEnter(engine::PointerEventData{}); },
     "FightEndUI: no EventManager in the scene"},
};

TEST(MissingServices, EachComponentRefusesWithAnErrorNamingItselfAndTheService) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        engine::testing::LogCapture log;
        c.run(h);
        EXPECT_TRUE(log.Contains(c.message))
            << "logged: " << (log.lines().empty() ? "" : log.lines().front());
    }
}

}  // namespace
