/*
 * Plays short tones as effects and judges them by what is heard and by which pooled sources are
 * taken. SFXSingletonPlayer takes a source for each play and gives it back when the clip's time is
 * up or the effect is stopped. The later cases take away what a play relies on, such as its group,
 * its clips, the AudioManager or the running game, and expect silence instead of a failure.
 */
#include <set>

#include "Engine/Core/Random.h"
#include "Engine/Platform/Preferences.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Framework/Sound/SoundTest.h"

namespace Kvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Plays an effect as it goes.
struct LastWord : Component {
    void OnDestroy() override { SFXSingletonPlayer::StaticPlay(sfx, group); }
    AssetPtr<SFX> sfx;
    AudioMixerGroup group;
};

class Effects : public SoundTest {
protected:
    Effects() {
        WriteTones("Low", {400}, 0.2f);
        WriteTones("High", {1000}, 0.2f);
    }

    // Builds an effect in memory from its YAML fields, so no asset file is needed beyond the two
    // clips.
    static AssetPtr<SFX> Effect(const std::string& fields) {
        return ReadAs<AssetPtr<SFX>>(DataNode::Parse("{ " + fields + " }", "Effect"));
    }

    const AudioMixerGroup group = ReadAs<AudioMixerGroup>(DataNode::Parse("Audio/Mixer/Tray", "Group"));
};

TEST_F(Effects, VolumeAndPitchAreScaledOffsetAndClamped) {
    // A range given as one number makes the random part a fixed offset. Volume 0 is 0.4 * 0.9 +
    // 0.5 = 0.86, and volume 1 would be 1.4 and is held at 1. Pitches are 2 * 2 - 1 = 3, then -0.8
    // and 17, which are held at the two limits.
    const auto sfx = Effect(
        "sounds: [{ volume: 0.4, pitch: 2 }, { volume: 1, pitch: 0.1 }, { volume: 0, pitch: 9 }], "
        "globalVolume: 0.9,"
        "globalPitch: 2, randomizeVolume: true, randomVolumeRange: 0.5, randomizePitch: true, "
        "randomPitchRange: -1");
    EXPECT_FLOAT_EQ(sfx->GetVolume(0), 0.86f);
    EXPECT_EQ(sfx->GetVolume(1), 1);
    EXPECT_EQ(sfx->GetPitch(0), 3);
    EXPECT_EQ(sfx->GetPitch(1), SFX::minPitch);
    EXPECT_EQ(sfx->GetPitch(2), SFX::maxPitch);
}

TEST_F(Effects, VariationsLeaveTheGamesNumbersAlone) {
    Random() = RandomGenerator(7);
    const auto sfx = Effect(
        "sounds: [Low, High], randomizeVolume: true, randomVolumeRange: [-0.2, 0], randomizePitch: true, "
        "randomPitchRange: [-0.02, 0.02]");
    for (int i = 0; i < 5; ++i) SFXSingletonPlayer::StaticPlay(sfx, group);
    // The next number is still the first that seed 7 gives, so the variations draw from another
    // generator.
    EXPECT_EQ(Random().Bits(), RandomGenerator(7).Bits());
}

TEST_F(Effects, AOneShotHoldsItsSourceForTheClipsLengthInScaledTime) {
    SFXSingletonPlayer::StaticPlay(Effect("sounds: [Low], globalPitch: 0.5"), group);
    // Half the pitch turns 400 Hz into 200 Hz.
    EXPECT_NEAR(Listen(0.15f).Level(200), centredLevel, 0.01f);
    Listen(0.1f);
    // At this pitch the clip would sound for 0.4 s, but the source is given back after the clip's
    // own 0.2 s.
    EXPECT_EQ(Listen(0.1f).Peak(), 0);
    EXPECT_THAT(TakenSources(), IsEmpty());

    Time::SetScale(0);
    SFXSingletonPlayer::StaticPlay(Effect("sounds: [Low]"), group);
    StepSeconds(1);
    // With scaled time at a stop the release never comes due, even after a second.
    EXPECT_THAT(TakenSources(), SizeIs(1));
}

TEST_F(Effects, ALoopPicksVariantsUntilItIsStopped) {
    const auto sfx = Effect("sounds: [Low, High], loop: true");
    SFXSingletonPlayer::StaticPlay(sfx, group);
    std::set<std::string> played;
    for (int i = 0; i < 12; ++i) {
        // Longer than a clip, so each look finds a later round of the loop.
        StepSeconds(0.25f);
        played.insert(TakenSources().at(0)->Clip()->Name());
    }
    EXPECT_THAT(played, ElementsAre("High", "Low"));
    SFXSingletonPlayer::StaticStop(sfx);
    EXPECT_EQ(Listen(0.5f).Peak(), 0);
}

TEST_F(Effects, ThePlayerChangesTheLatestPlayAndTakesItsSoundsWithIt) {
    const auto low = Effect("sounds: [Low]");
    SFXSingletonPlayer::StaticPlay(low, group);
    const Ref<AudioSource> first = TakenSources().at(0);
    SFXSingletonPlayer::StaticPlay(low, group);
    SFXSingletonPlayer::Instance()->SetVolume(low, 0);
    // Only the second play was silenced. The first keeps its volume and is the one heard at full
    // level.
    EXPECT_EQ(first->Volume(), 1);
    EXPECT_NEAR(Listen(0.1f).Level(400), centredLevel, 0.01f);

    SFXSingletonPlayer::StaticPlayNoOverlap(Effect("sounds: [High]"), group);
    // Both low plays would still be running after 0.1 s, so playing without overlap has stopped
    // them.
    EXPECT_THAT(TakenSources(), SizeIs(1));
    Scenes::UnloadAsync(Scenes::Active());
    Step(3);
    EXPECT_THAT(TakenSources(), IsEmpty());
    EXPECT_FALSE(SFXSingletonPlayer::HasInstance());
}

TEST_F(Effects, ThePoolGrowsByHalfWhenEverySourceIsTaken) {
    const auto sfx = Effect("sounds: [Low]");
    // No frame passes between the plays, so no source comes back in time to be used again.
    for (int i = 0; i < 45; ++i) SFXSingletonPlayer::StaticPlay(sfx, group);
    EXPECT_THAT(TakenSources(), SizeIs(45));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Refilled stack. New size = 45"));
}

TEST_F(Effects, WhatIsMissingMeansSilence) {
    const auto sfx = Effect("sounds: [Low]");
    SFXSingletonPlayer::StaticPlay(sfx, {});
    SFXSingletonPlayer::StaticPlay(nullptr, group);
    EXPECT_THAT(TakenSources(), IsEmpty());
    SFXSingletonPlayer::StaticPlay(Effect("loop: true"), group);
    // The two plays before this report nothing; an effect without sounds gives one error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no clip")));

    DestroyImmediate(AudioManager::Instance()->GetGameObject());
    SFXSingletonPlayer::StaticPlay(sfx, group);
    EXPECT_EQ(Listen(0.1f).Peak(), 0);
}

TEST_F(Effects, PlayingWhileTheGameQuitsDoesNothing) {
    LastWord& speaker = GameObject::Create("Speaker").AddComponent<LastWord>();
    speaker.sfx = Effect("sounds: [Low]");
    speaker.group = group;
    // Quitting destroys the speaker, which then asks for a sound amid the shutdown.
    Restart();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Effects, VolumesAreHeardSavedAndRestored) {
    AudioManager::Instance()->ChangeGlobalSFXVolume(-20);
    AudioManager::Instance()->ChangeGlobalParameter("Treble", 3);
    SFXSingletonPlayer::StaticPlay(Effect("sounds: [Low]"), group);
    // A change of -20 dB is a tenth of the amplitude.
    EXPECT_NEAR(Listen(0.15f).Level(400), centredLevel / 10, 0.002f);

    Restart();
    // The restart took the managers away, and the saved volumes are read by new ones.
    StartManagers();
    EXPECT_EQ(AudioManager::Instance()->GetGlobalSFXVolume(), -20);
    EXPECT_EQ(AudioManager::Instance()->GetGlobalMusicVolume(), 0);
    EXPECT_FALSE(Preferences::HasKey("Treble"));
}

}  // namespace
}  // namespace Kvo
