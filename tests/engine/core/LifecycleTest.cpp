// The frame order, shown by a recorder component that logs every moment it sees, with objects
// created and destroyed in the middle of a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

// Shared by all recorders, so the entries of different objects fall into one sequence and their
// relative order can be checked.
std::vector<std::string> g_log;

class Recorder : public Component {
  public:
    explicit Recorder(std::string name) : id(std::move(name)) {}
    std::string id;
    // Empty by default. A test sets it to act in the middle of a frame.
    std::function<void(Recorder&)> onUpdate;

  protected:
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    // The entry is written before the callback runs, so whatever the callback sets off appears
    // after this object's Update in the log.
    void Update() override {
        g_log.push_back(id + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
    void FixedUpdate() override { g_log.push_back(id + ".FixedUpdate"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

// On an active object outside a builder, Awake and OnEnable are logged before this returns. Inside
// a builder they wait until the tree is complete.
Recorder& AddRecorder(SceneObject& o, std::string id) {
    return o.AddComponent<Recorder>(std::move(id));
}

class LifecycleTest : public ::testing::Test {
  protected:
    // The log is a global and outlives the fixture, so entries left by the test before must go.
    void SetUp() override { g_log.clear(); }
    testing::Harness h{0.02f};  // one fixed step per frame
    // Returns the entries and leaves the log empty, so each expectation lists only what happened
    // since the last call.
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, TemplateWakesAfterTheWholeTreeIsBuiltThenStartsBeforeTheFirstPhysicsStep) {
    // The "built" marks place the builder's own progress in the log. Both come before root.Awake,
    // which shows that adding a component here does not wake it yet.
    const Template& t = h.scene().RegisterTemplate("Pair", [](SceneObject& root) {
        AddRecorder(root, "root");
        g_log.push_back("built root");
        AddRecorder(root.scene().CreateObject("child", &root.transform()), "child");
        g_log.push_back("built child");
    });
    h.scene().Instantiate(t);
    EXPECT_EQ(Take(), (Log{"built root", "built child", "root.Awake", "root.OnEnable",
                           "child.Awake", "child.OnEnable"}));
    // Each moment runs for all objects before the next begins: both Starts, then both
    // FixedUpdates, and so on, with the parent ahead of the child. Start is absent from the second
    // frame.
    h.Step();
    EXPECT_EQ(Take(), (Log{"root.Start", "child.Start", "root.FixedUpdate", "child.FixedUpdate",
                           "root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate"}));
    h.Step();
    EXPECT_EQ(Take(), (Log{"root.FixedUpdate", "child.FixedUpdate", "root.Update", "child.Update",
                           "root.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartOnTheNextOneAndTakeItsPhysicsSteps) {
    auto& spawner = AddRecorder(h.scene().CreateObject("spawner"), "spawner");
    h.Step();
    // Drops the spawner's own waking and first frame, which are not under test here.
    Take();
    // Makes the callback act once. Without it another object would appear in every frame and the
    // second log would not match.
    bool spawned = false;
    spawner.onUpdate = [&](Recorder& self) {
        if (spawned) return;
        spawned = true;
        AddRecorder(self.scene().CreateObject("late"), "late");
    };
    // The new object wakes at once, inside the spawner's Update, yet gets no LateUpdate in this
    // frame although that moment is still to come.
    h.Step();
    EXPECT_EQ(Take(), (Log{"spawner.FixedUpdate", "spawner.Update", "late.Awake", "late.OnEnable",
                           "spawner.LateUpdate"}));
    h.Step();
    EXPECT_EQ(Take(),
              (Log{"late.Start", "spawner.FixedUpdate", "late.FixedUpdate", "spawner.Update",
                   "late.Update", "spawner.LateUpdate", "late.LateUpdate"}));
}

// Enables a component from the frame's pointer step, as a button press would.
class EnablingSystem : public FrameSystem {
  public:
    explicit EnablingSystem(Scene&) {}
    void PointerEvents() override {
        // The pointer is cleared as it is taken, so the component is enabled in one frame only and
        // later frames find nothing to do.
        if (Component* c = std::exchange(pending, nullptr)) c->SetEnabled(true);
    }
    Component* pending = nullptr;
};

TEST_F(LifecycleTest,
       AComponentEnabledByAPointerNotificationStartsInThatFrameAfterItsPhysicsSteps) {
    // The frame's physics steps have run by then: it takes part from the next frame's.
    Recorder& pressed = AddRecorder(h.scene().CreateObject("pressed"), "pressed");
    // Disabled before its first frame, so its Start is still owed when the pointer step enables it
    // later.
    pressed.SetEnabled(false);
    h.Step();
    Take();
    h.scene().GetSystem<EnablingSystem>().pending = &pressed;
    h.Step();
    EXPECT_EQ(Take(),
              (Log{"pressed.OnEnable", "pressed.Start", "pressed.Update", "pressed.LateUpdate"}));
    h.Step();
    EXPECT_EQ(Take(), (Log{"pressed.FixedUpdate", "pressed.Update", "pressed.LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndTheObjectStaysReadable) {
    SceneObject& victim = h.scene().CreateObject("victim");
    AddRecorder(victim, "victim");
    auto& killer = AddRecorder(h.scene().CreateObject("killer"), "killer");
    h.Step();
    Take();
    // Follows the object without keeping it alive: it still reads as set after the request and
    // turns empty once the frame's end has destroyed the object.
    Ref<SceneObject> ref(victim);
    bool readableAfterRequest = false;
    // The killer was created second, so the victim has already had its Update when the request is
    // made. It still gets its LateUpdate, and only then OnDisable and OnDestroy.
    killer.onUpdate = [&](Recorder& self) {
        if (!ref) return;
        self.scene().Destroy(*ref);
        readableAfterRequest = ref && ref->name() == "victim";
    };
    h.Step();
    EXPECT_TRUE(readableAfterRequest);
    EXPECT_EQ(Take(), (Log{"victim.FixedUpdate", "killer.FixedUpdate", "victim.Update",
                           "killer.Update", "victim.LateUpdate", "killer.LateUpdate",
                           "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DeactivationStopsUpdatesAndRoutinesAndReactivationResumesUpdates) {
    SceneObject& o = h.scene().CreateObject("o");
    auto& r = AddRecorder(o, "o");
    int ticks = 0;
    // The coroutine reaches its captures through the lambda object, so the lambda needs a name and
    // must outlive the routine's last resumption. It counts before it waits, so a count that stays
    // at 1 means no pass ran after the first.
    auto loop = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    h.Step();
    r.StartRoutine(loop());
    Take();
    o.SetActive(false);
    h.Step(3);
    EXPECT_EQ(Take(), (Log{"o.OnDisable"}));
    EXPECT_EQ(ticks, 1);
    o.SetActive(true);
    h.Step();
    EXPECT_EQ(Take(), (Log{"o.OnEnable", "o.FixedUpdate", "o.Update", "o.LateUpdate"}));
    EXPECT_EQ(ticks, 1) << "routines do not come back with the object";
}

TEST_F(LifecycleTest, AnInactiveObjectWakesOnItsFirstActivation) {
    SceneObject& o = h.scene().Build("sleeper", [](SceneObject& root) {
        AddRecorder(root, "sleeper");
        // Switched off while still being built, so the object is never active when waking would
        // happen, and a whole frame passes without an entry.
        root.SetActive(false);
    });
    h.Step();
    EXPECT_TRUE(Take().empty());
    // Awake and OnEnable run inside this call, but Start waits for the next frame.
    o.SetActive(true);
    EXPECT_EQ(Take(), (Log{"sleeper.Awake", "sleeper.OnEnable"}));
    h.Step();
    EXPECT_EQ(Take(), (Log{"sleeper.Start", "sleeper.FixedUpdate", "sleeper.Update",
                           "sleeper.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentTearsDownItsChildrenAndOnDestroyMayDestroyMore) {
    SceneObject& parent = h.scene().CreateObject("parent");
    AddRecorder(parent, "parent");
    SceneObject& child = h.scene().CreateObject("child", &parent.transform());
    AddRecorder(child, "child");
    SceneObject& other = h.scene().CreateObject("other");
    AddRecorder(other, "other");
    // Asks for another destruction while one is being carried out. next must be set before then,
    // as OnDestroy dereferences it unchecked.
    struct Chain : Component {
        SceneObject* next = nullptr;
        void OnDestroy() override { scene().Destroy(*next); }
    };
    child.AddComponent<Chain>().next = &other;
    h.scene().Destroy(parent);
    // One step is enough for both: the request made by the child's OnDestroy is served in the same
    // frame, after the parent and child.
    h.Step();
    const Log log = Take();
    // Looks at the last six entries only, two for each of the three objects, and leaves out the
    // waking and updates before them. Each object finishes its own pair before the next one
    // starts.
    const Log tail(log.end() - 6, log.end());
    EXPECT_EQ(tail, (Log{"parent.OnDisable", "parent.OnDestroy", "child.OnDisable",
                         "child.OnDestroy", "other.OnDisable", "other.OnDestroy"}));
    EXPECT_TRUE(h.scene().roots().empty());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsItsRoutines) {
    SceneObject& o = h.scene().CreateObject("o");
    auto& r = AddRecorder(o, "o");
    int ticks = 0;
    // Waits before it counts, so ticks equals the frames in which it was resumed: one in the first
    // step and two after the disabling, 3 in all.
    auto loop = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    };
    r.StartRoutine(loop());
    h.Step();
    Take();
    // Disables the component and not its object, which is why the routine goes on here but stops
    // when the object is deactivated.
    r.SetEnabled(false);
    h.Step(2);
    EXPECT_EQ(Take(), (Log{"o.OnDisable"}));
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct CountsUpdates : Component {
    int updates = 0;

  protected:
    void Update() override { ++updates; }
};
struct InheritsUpdate : CountsUpdates {};  // the override lives in its base

// Guards against deciding whether a component wants updates by looking only at its own class:
// InheritsUpdate declares no Update, and the count must still reach 3 in three frames.
TEST(LifecycleMoments, AnUpdateInheritedFromAnIntermediateBaseStillRuns) {
    testing::Harness h;
    auto& c = h.scene().CreateObject("o").AddComponent<InheritsUpdate>();
    h.Step(3);
    EXPECT_EQ(c.updates, 3);
}

}  // namespace
}  // namespace engine
