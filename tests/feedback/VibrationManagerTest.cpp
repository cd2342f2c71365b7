#include <gtest/gtest.h>

#include <vector>

#include "feedback/VibrationManager.h"
#include "tests/support/Harness.h"

namespace {

struct Library : haptics_port::Library {
    bool enabled = false;
    std::vector<haptics_port::Preset> played;  // what the device would feel
    void SetEnabled(bool on) override { enabled = on; }
    void Play(haptics_port::Preset preset) override {
        if (enabled) played.push_back(preset);
    }
    void PlayTransient(float, float) override {}
};

class VibrationManagerTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    Library library;
    void SetUp() override {
        haptics_port::Plug(&library);
        h.scene().CreateObject("Vibration").AddComponent<VibrationManager>();
        h.Step();
        VibrationManager::Init(true);
    }
    void TearDown() override { haptics_port::Plug(nullptr); }
};

TEST_F(VibrationManagerTest, OnlyTheFirstPulseOfAFramePlays) {
    VibrationManager::Haptic(HapticTypes::MediumImpact);
    VibrationManager::OnStep();
    EXPECT_EQ(library.played, (std::vector{haptics_port::Preset::MediumImpact}));
    h.Step();
    VibrationManager::OnStep();
    EXPECT_EQ(library.played.size(), 2u);
    EXPECT_EQ(library.played.back(), haptics_port::Preset::LightImpact);
}

TEST_F(VibrationManagerTest, SwitchingOffStoresZeroAndSilencesUntilSwitchedOnAgain) {
    VibrationManager::OnHapticStateChanged(false);
    EXPECT_EQ(h.prefs().GetInt(VibrationManager::IsVibrationOn, -1), 0);
    VibrationManager::OnHitTree();
    h.Step();
    VibrationManager::OnHapticStateChanged(true);
    EXPECT_EQ(h.prefs().GetInt(VibrationManager::IsVibrationOn, -1), 1);
    VibrationManager::OnHitTree();
    EXPECT_EQ(library.played, (std::vector{haptics_port::Preset::RigidImpact}));
}

TEST_F(VibrationManagerTest, APulseAskedForWhileOffStillUsesUpTheFrame) {
    VibrationManager::Init(false);
    VibrationManager::OnConsumeAxe();
    VibrationManager::Init(true);
    VibrationManager::OnConsumeAxe();
    EXPECT_TRUE(library.played.empty());
}

TEST_F(VibrationManagerTest, InitSwitchesTheLibraryWithoutTouchingTheStore) {
    VibrationManager::Init(false);
    EXPECT_FALSE(library.enabled);
    EXPECT_FALSE(h.prefs().HasKey(VibrationManager::IsVibrationOn));
}

}  // namespace
