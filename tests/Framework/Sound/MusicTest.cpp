/*
 * Follows music through starts, cross-fades, interruptions, pauses, muffling and covers by
 * listening for known frequencies. MusicManager is given small pieces of music built in memory,
 * and each test counts seconds against their lengths to know which tone is due. Listening also
 * moves the game on, so every Listen and Hear uses up some of that time. The last test leaves the
 * tones and measures the game's real tunes at the point where they loop.
 */
#include "Engine/Scene/Search.h"
#include "Framework/Sound/MusicManager.h"
#include "Framework/Sound/SoundTest.h"

namespace Kvo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// Each stretch of each clip is a tone of its own, so a frequency tells what is playing.
class Musics : public SoundTest {
protected:
    static constexpr float opening = 200, verse = 400, chorus = 600, other = 1000, fanfare = 3000;

    Musics() {
        // The last number is the length of the whole clip, so the song is one second of verse and
        // then one of chorus.
        WriteTones("Opening", {opening}, 1);
        WriteTones("Song", {verse, chorus}, 2);
        WriteTones("Other", {other}, 1);
        WriteTones("Fanfare", {fanfare}, 1);
        song = Make("main: Song, loop: true");
        withIntro = Make("intro: Opening, main: Song, loop: true");
        otherSong = Make("main: Other, loop: true");
        jingle = Make("main: Fanfare");
    }

    // Without "loop: true" a music plays once and ends, as the jingle does.
    static AssetPtr<Music> Make(const std::string& fields) {
        return ReadAs<AssetPtr<Music>>(
            DataNode::Parse("{ audioMixerGroup: Audio/Mixer/Music, " + fields + " }", "Music"));
    }

    /// How loud the tone is over the next tenth of a second, where 1 is full volume.
    float Hear(float hertz) { return Listen(0.1f).Level(hertz) / centredLevel; }

    // Set before the constructor's body runs, so the base class must already have started the
    // managers.
    MusicManager& manager = *MusicManager::Instance();
    AssetPtr<Music> song, withIntro, otherSong, jingle;
};

TEST_F(Musics, TheIntroPlaysOnceAndTheMainClipLoops) {
    manager.Play(withIntro, false);
    EXPECT_NEAR(Hear(opening), 1, 0.05f);
    // Each round lasts 1.05 s. The checks fall at about 1.05, 2.1 and 3.15 s, in the first verse,
    // the chorus and the verse again after one second of intro and two of song.
    for (const float tone : {verse, chorus, verse}) {
        Listen(0.95f);
        EXPECT_NEAR(Hear(tone), 1, 0.05f);
    }
}

TEST_F(Musics, ACrossFadePassesThroughBothAndTheIntroLeavesNoGap) {
    manager.Play(otherSong, false);
    manager.Play(withIntro, true);
    Listen(0.2f);
    // Covers 0.2 to 0.3 s of a fade of half a second, so both musics are near half volume.
    const Recording halfWay = Listen(0.1f);
    EXPECT_NEAR(halfWay.Level(other) / centredLevel, 0.5f, 0.06f);
    EXPECT_NEAR(halfWay.Level(opening) / centredLevel, 0.5f, 0.06f);
    // The incoming music becomes the current one only when the fade is over.
    EXPECT_EQ(manager.CurrentMusic(), otherSong);

    // Brings the time to 1.05 s, just past the intro, which began along with the fade.
    Listen(0.75f);
    EXPECT_NEAR(Hear(verse), 1, 0.05f);
    EXPECT_EQ(manager.CurrentMusic(), withIntro);
    EXPECT_THAT(TakenSources(), SizeIs(1));
}

TEST_F(Musics, ACrossFadeInAPausedGameIsALateCut) {
    manager.Play(otherSong, false);
    Time::SetScale(0);
    Step();
    manager.Play(song, true);
    Listen(0.35f);
    // In a paused game the volumes do not move, yet the change still comes after about half a
    // second, all at once.
    EXPECT_NEAR(Hear(other), 1, 0.05f);
    Listen(0.1f);
    EXPECT_NEAR(Hear(verse), 1, 0.05f);
}

TEST_F(Musics, ASecondCrossFadeReplacesTheIncomingMusic) {
    manager.Play(otherSong, false);
    manager.Play(song, true);
    Listen(0.2f);
    manager.Play(jingle, true);
    // The song's source is given up at once, leaving the outgoing music and the jingle.
    EXPECT_THAT(TakenSources(), SizeIs(2));
    const Recording replaced = Listen(0.1f);
    EXPECT_LT(replaced.Level(verse) / centredLevel, 0.1f);
    // The outgoing music goes on falling from where it was and does not start again from full
    // volume.
    EXPECT_NEAR(replaced.Level(other) / centredLevel, 0.5f, 0.06f);

    Listen(0.4f);
    EXPECT_NEAR(Hear(fanfare), 1, 0.05f);
    EXPECT_EQ(manager.CurrentMusic(), jingle);
    EXPECT_THAT(TakenSources(), SizeIs(1));
}

TEST_F(Musics, AMusicThatEndsGoesAloneEvenDuringACrossFade) {
    manager.Play(jingle, false);
    StepSeconds(1.1f);
    EXPECT_FALSE(manager.CurrentMusic());
    EXPECT_THAT(TakenSources(), IsEmpty());

    manager.Play(jingle, false);
    // The jingle has 0.2 s left and ends in the middle of the fade, which must still bring the
    // other music to full volume.
    StepSeconds(0.8f);
    manager.Play(otherSong, true);
    Listen(1);
    EXPECT_NEAR(Hear(other), 1, 0.05f);
}

TEST_F(Musics, AnInterruptedMusicGoesOnWhereItWas) {
    for (const bool crossFade : {false, true}) {
        manager.Play(withIntro, false);
        // One second of intro and 1.1 s of song, so the music is interrupted just inside its
        // chorus.
        StepSeconds(2.1f);
        manager.InterruptWithMusic(jingle, crossFade);
        StepSeconds(0.45f);
        EXPECT_GT(Hear(fanfare), 0.85f);
        Listen(0.55f);
        // About 1.1 s have passed since the interruption. Had the song run on unheard it would be
        // back in its verse, so the chorus shows that it waited.
        EXPECT_NEAR(Hear(chorus), 1, 0.05f) << "crossFade: " << crossFade;
        EXPECT_THAT(TakenSources(), SizeIs(1));
    }
}

TEST_F(Musics, AnInterruptionReturnsOnlyToAMusicThatNothingHasReplaced) {
    manager.Play(song, false);
    manager.InterruptWithMusic(jingle, true);
    // An unknown name changes nothing, so the interruption still returns to the song.
    manager.Play("No such tune", true);
    StepSeconds(2);
    EXPECT_EQ(manager.CurrentMusic(), song);

    manager.InterruptWithMusic(jingle, true);
    StepSeconds(0.2f);
    // A real replacement does cancel the return, and the song must not come back when the jingle
    // would have ended.
    manager.Play(otherSong, true);
    Listen(2);
    EXPECT_NEAR(Hear(other), 1, 0.05f);

    manager.Stop(false);
    // Nothing was playing, so there is nothing to go back to once the jingle is over.
    manager.InterruptWithMusic(jingle, true);
    StepSeconds(2);
    EXPECT_FALSE(manager.CurrentMusic());
    EXPECT_THAT(TakenSources(), IsEmpty());
}

TEST_F(Musics, FadesRiseAndFallAndMayBeStoppedAtTheLastMoment) {
    manager.FadeIn(otherSong);
    Listen(0.2f);
    EXPECT_NEAR(Hear(other), 0.5f, 0.06f);
    Listen(0.3f);
    manager.Stop(true);
    Listen(0.2f);
    EXPECT_NEAR(Hear(other), 0.5f, 0.06f);
    Listen(0.3f);
    EXPECT_THAT(TakenSources(), IsEmpty());

    manager.FadeIn(song);
    Step(29);
    manager.Stop(false);
    // Gives anything the fade left pending some frames in which to report an error.
    Step(5);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Musics, APauseHoldsTheIntroForAsLongAsItLasts) {
    manager.Play(withIntro, false);
    StepSeconds(0.5f);
    manager.Pause();
    StepSeconds(2);
    EXPECT_EQ(Listen(0.1f).Peak(), 0);
    manager.Resume();
    Listen(0.05f);
    // The intro was halfway through when paused. A change of clip timed without regard to the
    // pause would be long overdue and bring the verse here.
    EXPECT_NEAR(Hear(opening), 1, 0.05f);
    Listen(0.5f);
    EXPECT_NEAR(Hear(verse), 1, 0.05f);
}

TEST_F(Musics, ALowpasserMufflesTheMusicUntilItsSceneGoes) {
    manager.Play(jingle, false);
    const Ref<Scene> menu = LoadScene("- { name: Menu, MusicLowpasser: }");
    EXPECT_LT(Hear(fanfare), 0.1f);
    Scenes::UnloadAsync(menu);
    // Gives the asynchronous unloading time to finish; the one-second jingle is still playing
    // after it.
    Listen(0.1f);
    EXPECT_NEAR(Hear(fanfare), 1, 0.05f);
}

TEST_F(Musics, OverlappingMufflesEachLiftOnlyTheirOwn) {
    manager.Play(Make("main: Fanfare, loop: true"), false);
    LoadScene(R"(
- { name: Game, MusicLowpasser: }
- { name: Pause, MusicLowpasser: { lowpassFrequency: 2500 } }
)");
    const Ref<GameObject> game = FindObject("Game"), pause = FindObject("Pause");
    pause->SetActive(false);  // the pause menu closes over a game that is still open
    Listen(0.1f);
    // Switching off the pause menu lifts only its own muffle, and the game's stronger one stays.
    EXPECT_LT(Hear(fanfare), 0.1f);

    pause->SetActive(true);
    game->SetActive(false);
    Listen(0.1f);
    const float underPause = Hear(fanfare);
    // The tone of 3000 Hz lies a little above the limit of 2500, so it is weakened but not gone.
    EXPECT_GT(underPause, 0.1f);
    EXPECT_LT(underPause, 0.9f);

    Destroy(*pause);
    Step();
    manager.Play(otherSong, true);  // the next music forgets a holder that is gone
    Listen(0.6f);
    EXPECT_NEAR(Hear(other), 1, 0.05f);
}

TEST_F(Musics, ACoverTakesTheCoveredMusicUpWhereItWasLeft) {
    manager.Play(song, false);
    StepSeconds(1.2f);  // into the chorus
    const Ref<Scene> window = LoadScene(
        "- { name: Window, MusicCover: { music: { audioMixerGroup: Audio/Mixer/Music, main: Other, loop: "
        "true } } }");
    Listen(0.6f);
    EXPECT_NEAR(Hear(other), 1, 0.05f);
    StepSeconds(3);  // the cover loops, while the covered music waits

    Scenes::UnloadAsync(window);
    // The song was left at about 1.2 s, so after this stretch it is still short of 2 s, where its
    // chorus ends.
    Listen(0.6f);
    EXPECT_NEAR(Hear(chorus), 1, 0.05f);
    EXPECT_EQ(manager.CurrentMusic(), song);
    EXPECT_THAT(TakenSources(), SizeIs(1));

    // Another music played meanwhile stays when the cover goes.
    manager.Cover(otherSong);
    manager.Play(jingle, true);
    // The cover is no longer what plays, so ending it must not bring the song back over the
    // jingle.
    manager.EndCover(otherSong);
    Listen(0.6f);
    EXPECT_NEAR(Hear(fanfare), 1, 0.05f);
}

TEST_F(Musics, TheGamesTunesAreLongEnoughAndLoopWithoutAClickOrAGap) {
    // A place's tune is heard for minutes on end, a mini-game's for a few seconds.
    int loops = 0;
    for (const auto& [folder, shortest] : {std::pair{"Audio", 45.f}, std::pair{"MiniGames", 20.f}}) {
        for (const auto& music : Resources::LoadAll<Music>(folder)) {
            if (!music->loop || !music->main) continue;
            SCOPED_TRACE(music->Name());
            ++loops;
            EXPECT_GE(music->main->Length(), shortest);

            constexpr std::size_t side = 512;  // samples
            // Holds the end of the file in its first half and the beginning in its second, as they
            // follow each other in a loop. Samples alternate between two channels, so 512 of them
            // are 256 frames.
            Recording seam{std::vector<float>(2 * side)};
            SoundFile file = music->main->Open();
            file.Read(std::span(seam.samples).last(side));
            file.Seek(file.Frames() - side / 2);
            file.Read(std::span(seam.samples).first(side));
            EXPECT_GT(seam.Peak(), 0.01f);
            // Compares the same channel in the last frame and the first, samples 510 and 512. The
            // jump across the seam must be smaller than the steepest step in the stretch, or it
            // would click.
            EXPECT_LT(std::abs(seam.samples[side] - seam.samples[side - 2]), seam.SteepestStep());
        }
    }
    // Guards against passing because no tunes were found.
    EXPECT_GE(loops, 7);
}

}  // namespace
}  // namespace Kvo
