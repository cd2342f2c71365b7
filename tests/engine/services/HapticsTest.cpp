/*
 * Checks the static haptics front end, the conversion of intensity and sharpness into motor
 * strengths, and the lazy start of the SDL backend. Fixture tests install a recording backend,
 * send pulses through the static interface and read back what arrived. The backend pointer and the
 * on/off switch are static state, so the fixture sets both before a test and resets them after it.
 * The last two tests go round the front end and use the conversion and the SDL backend directly.
 */
#include "engine/services/Haptics.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/services/HapticPulse.h"
#include "engine/services/RecordingHaptics.h"
#include "engine/services/SdlRumbleHaptics.h"

namespace engine {
namespace {

class HapticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The front end keeps pointing at a member of this fixture, so TearDown has to clear the
        // pointer before recorder_ is destroyed.
        Haptics::SetBackend(&recorder_);
        Haptics::SetEnabled(true);
    }
    void TearDown() override {
        Haptics::SetBackend(nullptr);
        Haptics::SetEnabled(true);
    }
    RecordingHaptics recorder_;
};

TEST_F(HapticsTest, PresetsAndTransientsReachTheBackendWithClampedValues) {
    Haptics::Play(HapticPreset::RigidImpact);
    Haptics::PlayTransient(1.5f, -0.2f);
    ASSERT_EQ(recorder_.pulses().size(), 2u);
    EXPECT_FALSE(recorder_.pulses()[0].transient);
    EXPECT_EQ(recorder_.pulses()[0].preset, HapticPreset::RigidImpact);
    EXPECT_TRUE(recorder_.pulses()[1].transient);
    // 1.5 is cut to the upper bound 1 and the sharpness of -0.2 is raised to 0.
    EXPECT_FLOAT_EQ(recorder_.pulses()[1].intensity, 1.0f);
    EXPECT_FLOAT_EQ(recorder_.pulses()[1].sharpness, 0.0f);
}

TEST_F(HapticsTest, TheGlobalSwitchSilencesEveryPulseUntilOnAgain) {
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPreset::LightImpact);
    Haptics::PlayTransient(0.5f, 0.5f);
    EXPECT_TRUE(recorder_.pulses().empty());
    Haptics::SetEnabled(true);
    Haptics::Play(HapticPreset::SoftImpact);
    // A count of 1 shows that the two pulses played while off were dropped, not held back for
    // later.
    EXPECT_EQ(recorder_.pulses().size(), 1u);
}

TEST_F(HapticsTest, WithoutABackendPulsesGoNowhere) {
    Haptics::SetBackend(nullptr);
    Haptics::Play(HapticPreset::MediumImpact);  // must not crash
    EXPECT_TRUE(recorder_.pulses().empty());
}

TEST(HapticPulseTest, SharpnessMovesStrengthToTheHighMotorAndShortensThePulse) {
    const auto sharp = PulseFor(1.0f, 1.0f);
    const auto soft = PulseFor(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(sharp.high, 1.0f);
    EXPECT_FLOAT_EQ(sharp.low, 0.0f);
    EXPECT_FLOAT_EQ(soft.low, 1.0f);
    EXPECT_LT(sharp.milliseconds, soft.milliseconds);
    EXPECT_FLOAT_EQ(PulseFor(0.0f, 0.5f).high, 0.0f);
    EXPECT_FALSE(PulseFor(0.0f, 0.5f).felt());  // a device without strengths plays nothing then
    for (const HapticPreset preset : {HapticPreset::LightImpact, HapticPreset::MediumImpact,
                                      HapticPreset::RigidImpact, HapticPreset::SoftImpact})
        EXPECT_TRUE(PulseFor(preset).felt()) << ToString(preset);
}

// SDL's controller support costs the start-up a millisecond and every frame's event poll a
// joystick update: it starts with the first pulse, and a run without pulses never starts it.
TEST(SdlRumbleHapticsTest, SdlsControllersStartWithTheFirstPulseAndStopWithTheBackend) {
    // SDL's subsystem state belongs to the whole process, so this test needs a start where nothing
    // else has left controllers running.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    {
        SdlRumbleHaptics rumble;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
        rumble.PlayPreset(HapticPreset::LightImpact);  // no controller here: dropped
        EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
        EXPECT_FALSE(rumble.hasController());
    }
    // The inner scope has ended the backend's life by now, so its destructor must already have
    // shut the subsystem down.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

}  // namespace
}  // namespace engine
