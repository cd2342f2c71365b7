/*
 * Checks which pulses reach a recording device when the static functions of VibrationManager are
 * called. SetUp switches vibration on through Init for each test, because that switch is set by
 * static calls and not held by the fixture. Felt then reads the presets back in the order they
 * played.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/services/Haptics.h"
#include "engine/services/RecordingHaptics.h"
#include "feedback/VibrationManager.h"
#include "tests/support/Harness.h"

namespace {

using engine::HapticPreset;

class VibrationManagerTest : public ::testing::Test {
  protected:
    engine::RecordingHaptics device;
    engine::testing::Harness h{1.0f / 60.0f, {.haptics = &device}};
    void SetUp() override {
        h.scene().CreateObject("Vibration").AddComponent<VibrationManager>();
        h.Step();
        VibrationManager::Init(true);
    }
    std::vector<HapticPreset> Felt() const {
        std::vector<HapticPreset> out;
        for (const auto& pulse : device.pulses()) out.push_back(pulse.preset);
        return out;
    }
};

TEST_F(VibrationManagerTest, OnlyTheFirstPulseOfAFramePlays) {
    VibrationManager::Haptic(HapticPreset::MediumImpact);
    VibrationManager::OnStep();
    // Both calls fall in one frame, so the light pulse of OnStep is dropped; after a step the same
    // call plays.
    EXPECT_EQ(Felt(), (std::vector{HapticPreset::MediumImpact}));
    h.Step();
    VibrationManager::OnStep();
    EXPECT_EQ(Felt(), (std::vector{HapticPreset::MediumImpact, HapticPreset::LightImpact}));
}

TEST_F(VibrationManagerTest, SwitchingOffStoresZeroAndSilencesUntilSwitchedOnAgain) {
    VibrationManager::OnHapticStateChanged(false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(h.prefs().GetInt(VibrationManager::IsVibrationOn, -1), 0);
    VibrationManager::OnHitTree();
    // Opens a new frame: the silenced hit has used up this one, and the second hit would stay
    // silent too.
    h.Step();
    VibrationManager::OnHapticStateChanged(true);
    EXPECT_EQ(h.prefs().GetInt(VibrationManager::IsVibrationOn, -1), 1);
    VibrationManager::OnHitTree();
    EXPECT_EQ(Felt(), (std::vector{HapticPreset::RigidImpact}));
}

TEST_F(VibrationManagerTest, APulseAskedForWhileOffStillUsesUpTheFrame) {
    VibrationManager::Init(false);
    VibrationManager::OnConsumeAxe();
    VibrationManager::Init(true);
    VibrationManager::OnConsumeAxe();
    EXPECT_TRUE(Felt().empty());
}

TEST_F(VibrationManagerTest, InitSwitchesTheLibraryWithoutTouchingTheStore) {
    VibrationManager::Init(false);
    EXPECT_FALSE(engine::Haptics::enabled());
    // Also covers the Init(true) of SetUp, which ran against the same store.
    EXPECT_FALSE(h.prefs().HasKey(VibrationManager::IsVibrationOn));
}

}  // namespace
