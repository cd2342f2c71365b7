// The synthesised bank: one clip per sound, under the headroom, the loops and the warning as
// long as what they accompany, and the differences the player is meant to hear.
#include "content/audio/GameSoundBank.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/Cell.h"
#include "board/GameSound.h"
#include "engine/services/SoundSynth.h"

namespace {

using engine::SoundSynth;

class GameSoundBankTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        bank_ = new std::vector<std::vector<float>>(content::BuildGameSoundBank());
    }
    static void TearDownTestSuite() { delete bank_; }
    static const std::vector<float>& Clip(GameSound s) { return (*bank_)[SoundIdOf(s)]; }
    static float Seconds(GameSound s) {
        return static_cast<float>(Clip(s).size()) / SoundSynth::kSampleRate;
    }
    static float Db(float level) { return 20.0f * std::log10(level); }
    // Zero crossings per second over the first `seconds`: a rough pitch.
    static float Crossings(GameSound s, float seconds) {
        const auto& clip = Clip(s);
        const size_t end =
            std::min(clip.size(), static_cast<size_t>(seconds * SoundSynth::kSampleRate));
        int count = 0;
        for (size_t i = 1; i < end; ++i) count += (clip[i - 1] < 0) != (clip[i] < 0);
        return static_cast<float>(count) / seconds;
    }

  private:
    inline static std::vector<std::vector<float>>* bank_ = nullptr;
};

TEST_F(GameSoundBankTest, EverySoundHasAClipUnderMinusSixDecibelsAtAComparableLevel) {
    ASSERT_EQ(content::BuildGameSoundBank().size(), static_cast<size_t>(GameSound::Count));
    for (int i = 0; i < static_cast<int>(GameSound::Count); ++i) {
        const auto s = static_cast<GameSound>(i);
        ASSERT_FALSE(Clip(s).empty()) << ToString(s);
        EXPECT_LE(SoundSynth::Peak(Clip(s)), SoundSynth::FromDecibels(-6) + 1e-4f) << ToString(s);
        // Effects within a few decibels of each other; the background ones quieter still.
        const float loudest = Db(SoundSynth::LoudestRms(Clip(s)));
        EXPECT_GT(loudest, -33.0f) << ToString(s);
        EXPECT_LT(loudest, -14.0f) << ToString(s);
    }
}

TEST_F(GameSoundBankTest, TheWarningLastsTheWarningAndTheLoopsMeetThemselves) {
    EXPECT_NEAR(Seconds(GameSound::ShotWarning), Cell::kWarningSeconds, 0.001f);
    // Rising: some 10 dB louder in its last quarter than in its first.
    const auto& warning = Clip(GameSound::ShotWarning);
    const size_t quarter = warning.size() / 4;
    EXPECT_LT(SoundSynth::LoudestRms({warning.data(), quarter}) * 3,
              SoundSynth::LoudestRms({warning.data() + 3 * quarter, quarter}));
    EXPECT_NEAR(Seconds(GameSound::Fire), 2.0f, 0.001f);
    EXPECT_NEAR(Seconds(GameSound::Music), 8.0f, 0.001f);
}

TEST_F(GameSoundBankTest, HeavierStrikesHigherMergesAndSoftShortPayouts) {
    EXPECT_GT(Seconds(GameSound::HeavyStrike), Seconds(GameSound::Strike));
    EXPECT_GT(SoundSynth::LoudestRms(Clip(GameSound::HeavyStrike)),
              SoundSynth::LoudestRms(Clip(GameSound::Strike)));
    EXPECT_GT(Crossings(GameSound::Merge2, 0.3f), Crossings(GameSound::Merge1, 0.3f) * 1.2f);
    EXPECT_LT(Seconds(GameSound::Payout), 0.1f);
    EXPECT_LT(SoundSynth::LoudestRms(Clip(GameSound::Payout)),
              SoundSynth::LoudestRms(Clip(GameSound::Purchase)) / 2);
}

}  // namespace
