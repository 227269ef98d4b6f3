/*
 * Plays generated tones through sources and a mixer and measures what comes out. StepSeconds moves
 * time on where positions and parameters are checked; Listen returns a Recording, whose Level
 * gives the strength of one frequency. Since every tone has its own frequency, sources that sound
 * together can be told apart. Clips go on playing from one Listen to the next, so the listening
 * times of a test add up and have to fit within the clip unless it loops.
 */
#include <numbers>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Support/Hearing.h"
#include "Support/Tools.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using enum Recording::Ear;

class Audio : public HearingTest {
protected:
    Audio() {
        WriteTones("Beep", {400}, 1);
        Write("Mixer.yaml", R"(
type: AudioMixer
master:
  name: Master
  volumeParameter: All
  children:
    - { name: Music, volume: -6, volumeParameter: Tunes, lowpassParameter: Lowpass }
    - { name: Effects }
snapshots:
  Normal: {}
  Hushed: { Master: { volume: -20 }, Music: { volume: -40 } }
)");
        mixer = Resources::Load<AudioMixer>("Mixer");
    }

    // Doubled braces are literal ones to fmt. Earlier scenes stay loaded, so several calls let
    // their sources sound together, and the last source found is the new one.
    AudioSource& Play(std::string_view fields) {
        LoadScene(fmt::format("- {{ name: Speaker, AudioSource: {{ {} }} }}", fields));
        return *FindObjectsOfType<AudioSource>().back();
    }

    AssetPtr<AudioMixer> mixer;
};

TEST_F(Audio, ASourceKeepsItsPlaceOnRealTimeWithoutADevice) {
    AudioSource& source = Play("clip: Beep");
    Time::SetScale(0);
    StepSeconds(0.2f);
    source.SetPitch(2);
    StepSeconds(0.2f);
    source.Pause();
    StepSeconds(2);
    EXPECT_FALSE(source.IsPlaying());
    // 0.2 s at pitch 1 and 0.2 s at pitch 2 make 0.6; neither the time scale of 0 nor the 2 s of
    // pause count.
    EXPECT_NEAR(source.Position(), 0.6f, 1e-4);

    source.UnPause();
    source.SetLoop(true);
    StepSeconds(0.3f);
    source.SetLoop(false);
    // 0.6 and twice 0.3 make 1.2, which in a loop of one second is 0.2.
    EXPECT_NEAR(source.Position(), 0.2f, 1e-4);
    StepSeconds(0.35f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.1f);
    // The clip ran past its end at 0.9 + 0.2, and looping set afterwards must not bring it back.
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, PitchAndVolumeAreHeard) {
    Play("clip: Beep, pitch: 1.5, volume: 0.5");
    const Recording heard = Listen(0.5f);
    // Pitch 1.5 turns 400 Hz into 600 Hz, so nothing may be left at 400.
    EXPECT_NEAR(heard.Level(600), centredLevel / 2, 0.005f);
    EXPECT_LT(heard.Level(400), 0.002f);
}

TEST_F(Audio, MonoAndStereoClipsArePanned) {
    WriteTones("Wide", {1000}, 1, 2);
    Play("clip: Beep, panStereo: -1");
    AudioSource& wide = Play("clip: Wide, panStereo: 1");
    const Recording heard = Listen(0.2f);
    EXPECT_GT(heard.Level(400, Left), 20 * heard.Level(400, Right));
    EXPECT_GT(heard.Level(1000, Right), 20 * heard.Level(1000, Left));
    wide.panStereo = 0;
    // A centred stereo clip keeps its full amplitude in each ear, unlike a mono one, which is
    // heard at centredLevel.
    EXPECT_NEAR(Listen(0.5f).Level(1000, Left), toneAmplitude, 0.01f);
}

TEST_F(Audio, GroupVolumesAddUpAndReachOnlyWhatIsBelowThem) {
    WriteTones("Ding", {1000}, 1);
    Play("clip: Beep, outputAudioMixerGroup: Mixer/Music");
    Play("clip: Ding, outputAudioMixerGroup: Mixer/Effects");
    EXPECT_TRUE(mixer->SetFloat("All", -6));
    const Recording heard = Listen(0.3f);
    // Decibels add up along the groups: -6 of Music and -6 of Master make -12, about a quarter.
    // Effects has just the -6 of Master, about a half.
    EXPECT_NEAR(heard.Level(400), centredLevel / 4, 0.003f);
    EXPECT_NEAR(heard.Level(1000), centredLevel / 2, 0.003f);

    mixer->SetFloat("All", -80);
    // This recording is dropped, as the volume may still be gliding down in it.
    Listen(0.1f);
    EXPECT_EQ(Listen(0.1f).Peak(), 0);
    EXPECT_FALSE(mixer->SetFloat("Nothing", 0));
    EXPECT_FALSE(mixer->GetFloat(""));
}

TEST_F(Audio, TheLowPassCutsOffAtItsFrequency) {
    // Lifts the -6 dB of Music, so that the filter alone changes the levels.
    mixer->SetFloat("Tunes", 0);
    for (const float hertz : {200.f, 800.f, 2000.f, 3200.f}) {
        WriteTones(fmt::format("Tone{}", hertz), {hertz}, 1);
        Play(fmt::format("clip: Tone{}, outputAudioMixerGroup: Mixer/Music, volume: 0.5", hertz));
    }
    const auto passed = [&](float cutOff, float hertz) {
        mixer->SetFloat("Lowpass", cutOff);
        // The sources play at volume 0.5, so dividing by half of centredLevel makes 1 mean "passed
        // unchanged".
        return Listen(0.15f).Level(hertz) / (centredLevel / 2);
    };
    EXPECT_NEAR(passed(800, 200), 1, 0.05f);
    EXPECT_NEAR(passed(800, 800), 0.71f, 0.07f);
    // Two octaves above the cut-off about (800 / 3200)² = 0.06 is left; at the cut-off itself it
    // is 0.71, or -3 dB.
    EXPECT_NEAR(passed(800, 3200), 0.06f, 0.03f);
    EXPECT_NEAR(passed(2000, 2000), 0.71f, 0.07f);
    EXPECT_NEAR(passed(22'000, 3200), 1, 0.05f);
}

TEST_F(Audio, SnapshotsGlideFromWhereTheyAreAndSpareParametersThatWereSet) {
    mixer->SetFloat("Tunes", -3);
    EXPECT_TRUE(mixer->TransitionTo("Hushed", 1));
    StepSeconds(0.5f);
    EXPECT_NEAR(*mixer->GetFloat("All"), -10, 0.01f);
    // Hushed would take Music to -40, but a parameter set by hand is left alone.
    EXPECT_EQ(mixer->GetFloat("Tunes"), -3);

    mixer->TransitionTo("Normal", 1);
    EXPECT_FALSE(mixer->TransitionTo("Loud", 0));
    StepSeconds(0.5f);
    // The way back starts at -10, so half of it leads to -5; the unknown snapshot must not disturb
    // it.
    EXPECT_NEAR(*mixer->GetFloat("All"), -5, 0.01f);
}

TEST_F(Audio, FortySourcesAreAllHeardAndDoNotClip) {
    for (int harmonic = 1; harmonic <= 40; ++harmonic)
        Play(fmt::format("clip: Beep, loop: true, pitch: {}", 1 + harmonic * 0.1f));
    const Recording heard = Listen(0.25f);
    EXPECT_LE(heard.Peak(), 1);
    for (int harmonic = 1; harmonic <= 40; ++harmonic) EXPECT_GT(heard.Level(400 + 40.f * harmonic), 0.005f);
}

TEST_F(Audio, AStreamSeeksPausesAndLoopsWithoutASeam) {
    WriteTones("Tune", {200, 300}, 4);
    AudioSource& source = Play("clip: Tune, loop: true");
    // The first half of the tune is 200 Hz and the second 300 Hz, so 300 Hz shows that the seek
    // arrived.
    source.SetPosition(3.4f);
    EXPECT_NEAR(Listen(0.3f).Level(300), centredLevel, 0.005f);
    source.Pause();
    Listen(0.1f);
    EXPECT_EQ(Listen(0.5f).Peak(), 0);
    source.UnPause();
    EXPECT_NEAR(Listen(0.2f).Level(300), centredLevel, 0.01f);

    // The largest change between two samples of a sine is its amplitude times 2π times its
    // frequency, divided by the sample rate.
    const float steepestOfTone =
        centredLevel * 2 * std::numbers::pi_v<float> * 300 / AudioDevice::loopbackRate;
    // This stretch runs from about 3.9 s over the end to 0.1 s; a click at the seam would be
    // steeper than the tone.
    EXPECT_LT(Listen(0.2f).SteepestStep(), 1.1f * steepestOfTone);
    EXPECT_NEAR(Listen(1.8f).Level(200), centredLevel, 0.005f);

    source.GetGameObject().SetActive(false);
    Listen(0.05f);
    EXPECT_EQ(Listen(0.1f).Peak(), 0);
}

TEST_F(Audio, AClipTakesTheLengthWrittenBesideItAndOpensNoSoundForIt) {
    // Were the sound opened, its one second, or this broken file's error, would show.
    WriteTones("Measured", {400}, 1);
    // The first number divided by the second gives the seconds: 66150 / 44100 = 1.5.
    Write("Measured.length", "66150 44100\n");
    Write("Unopened.ogg", "not a sound");
    Write("Unopened.length", "22050 44100\n");
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Measured")->Length(), 1.5f);
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Unopened")->Length(), 0.5f);
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Beep")->Length(), 1);
}

TEST_F(Audio, MistakesAreReportedAndTheSourceStaysSilent) {
    // Cut off after the first page, which once left the decoder's state behind.
    Write("Broken.ogg", Contents(Built("fixture") / "Lounge/Confirm.ogg").substr(0, 3000));
    EXPECT_FALSE(Play("clip: Broken, outputAudioMixerGroup: Mixer/Musak").IsPlaying());
    // The sound and the unknown mixer group are each reported, in this order, and the second error
    // suggests the nearest name.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Broken.ogg"), AllOf(HasSubstr(":1"), HasSubstr("'Music'"))));
}

}  // namespace
}  // namespace Engine
