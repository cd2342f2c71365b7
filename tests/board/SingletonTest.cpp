// The lookup and registration rules of scene services, with two objects of one class.
#include <gtest/gtest.h>

#include <string>

#include "board/Controller.h"
#include "board/Singleton.h"
#include "tests/board/BoardFakes.h"
#include "tests/support/Harness.h"

namespace {

using engine::SceneObject;

class Service : public Singleton<Service> {
  public:
    static inline int specificCalls = 0;

  protected:
    void OnDestroySpecific() override { ++specificCalls; }
};

constexpr const char* kDuplicate = "There is more than one manager of this type in this scene : ";

class SingletonTest : public ::testing::Test {
  protected:
    void SetUp() override { Service::specificCalls = 0; }
    engine::testing::Harness h;
    Service& Make(const char* name) { return h.scene().CreateObject(name).AddComponent<Service>(); }
};

TEST_F(SingletonTest, FirstRegisteredStaysTheInstanceUntilDestroyedThenTheOtherIsFound) {
    Service& first = Make("first");
    engine::testing::LogCapture log;
    Service& second = Make("second");
    EXPECT_EQ(Service::Instance(), &first);  // registered by its creation step: no search
    EXPECT_FALSE(log.Contains(kDuplicate));

    h.scene().Destroy(first.gameObject());
    EXPECT_EQ(Service::Instance(), &first);  // destruction is carried out at the end of the frame
    h.Step();
    EXPECT_EQ(Service::specificCalls, 1);
    EXPECT_EQ(Service::Instance(), &second);
    EXPECT_FALSE(log.Contains(kDuplicate));  // the search found one object
}

// Looks the service up on its own creation step, before any service object is awake.
class Probe : public engine::Component {
  public:
    Service* found = nullptr;

  protected:
    void Awake() override { found = Service::Instance(); }
};

TEST_F(SingletonTest, ASearchThatFindsTwoWarnsWithTheClassNameAndRegistersTheFirst) {
    engine::testing::LogCapture log;
    Probe* probe = nullptr;
    Service* first = nullptr;
    h.scene().Build("main", [&](SceneObject& root) {
        probe = &root.AddComponent<Probe>();
        first = &h.scene().CreateObject("first", &root.transform()).AddComponent<Service>();
        h.scene().CreateObject("second", &root.transform()).AddComponent<Service>();
    });
    EXPECT_EQ(probe->found, first);
    EXPECT_TRUE(log.Contains(std::string("warning: ") + kDuplicate + "Service"));
    EXPECT_EQ(Service::Instance(), first);  // the creation steps left the registration alone
}

TEST_F(SingletonTest, ALookupBeforeTheCreationStepRegistersTheObjectAlready) {
    // The account reads the start balance on its own creation step, before the balance's.
    using board_testing::FakeStartingBalance;
    Controller* account = nullptr;
    FakeStartingBalance* prices = nullptr;
    h.scene().Build("main", [&](SceneObject& root) {
        account = &h.scene().CreateObject("account", &root.transform()).AddComponent<Controller>();
        prices = &h.scene()
                      .CreateObject("prices", &root.transform())
                      .AddComponent<FakeStartingBalance>();
        prices->balance = 77;
    });
    EXPECT_EQ(account->GetCoinCount(), 77);
    EXPECT_EQ(FakeStartingBalance::Instance(), prices);
}

TEST_F(SingletonTest, ShowInstanceShowsAndHidesTheRegisteredObject) {
    Service& s = Make("service");
    Service::ShowInstance(false);
    EXPECT_FALSE(s.gameObject().activeSelf());
    Service::ShowInstance(true);
    EXPECT_TRUE(s.gameObject().activeSelf());
}

TEST_F(SingletonTest, NoInstanceWhenTheSceneHasNone) {
    EXPECT_EQ(Service::Instance(), nullptr);
}

}  // namespace
