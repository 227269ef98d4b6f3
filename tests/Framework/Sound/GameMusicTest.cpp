#include "Framework/Sound/MusicManager.h"
#include "Support/GameTest.h"
#include "Support/Hearing.h"

namespace Kvo {
namespace {

/// The game's own tunes, heard through its mixer: the welcome's theme, then a place's tune.
class GameMusic : public GameTest {
protected:
    Recording Listen(float seconds) {
        return ears.Listen(seconds, frameTime, [this] { Step(); });
    }

    /// Keeps the device in step with a long stretch of the game, as it is in play, without keeping what it
    /// heard.
    void ListenFor(float seconds) {
        for (; seconds > 0; seconds -= 1) Listen(std::min(seconds, 1.f));
    }

    /// The taken source that plays this clip, if one does.
    static Ref<AudioSource> Playing(const AssetPtr<AudioClip>& clip) {
        for (const Ref<AudioSource> source : FindObjectsOfType<AudioSource>()) {
            if (source->Clip() == clip) return source;
        }
        return nullptr;
    }

    /// The quietest stretch of a twentieth of a second, so that a gap shows.
    static float Quietest(const Recording& heard) {
        constexpr std::size_t stretch = AudioDevice::loopbackRate / 20 * 2;
        float quietest = 1;
        for (std::size_t at = 0; at + stretch <= heard.samples.size(); at += stretch) {
            const Recording part{{heard.samples.begin() + at, heard.samples.begin() + at + stretch}};
            quietest = std::min(quietest, part.Peak());
        }
        return quietest;
    }

    Ears ears;
};

TEST_F(GameMusic, TheThemeLoopsAfterItsIntroAndCrossFadesToAPlacesTune) {
    Scenes::Load("Start/Welcome");
    Ref<MusicManager> manager;
    StepUntil([&] {
        manager = MusicManager::Instance();
        return manager && manager->CurrentMusic();
    });
    const AssetPtr<Music> theme = manager->CurrentMusic();
    ASSERT_TRUE(theme && theme->intro);
    const Ref<AudioSource> source = Playing(theme->intro);
    ASSERT_TRUE(source);
    EXPECT_GT(Listen(0.5f).Peak(), 0.05f);

    ListenFor(theme->intro->Length() - source->Position() - 0.2f);
    Listen(0.4f);
    EXPECT_EQ(source->Clip(), theme->main);
    EXPECT_TRUE(source->Loops());
    EXPECT_LT(source->Position(), 0.3f);
    EXPECT_GT(Listen(0.5f).Peak(), 0.05f);

    ListenFor(theme->main->Length() - source->Position() - 0.3f);
    EXPECT_GT(Quietest(Listen(0.6f)), 0.01f);
    EXPECT_LT(source->Position(), 0.4f);

    const auto tune = Resources::Load<Music>("Audio/Music/CheckIn");
    manager->FadeIn(tune);  // as a shift begins
    const Ref<AudioSource> incoming = Playing(tune->main);
    ASSERT_TRUE(incoming);
    const Recording halfWay = Listen(0.25f);
    EXPECT_GT(Quietest(halfWay), 0.01f);
    EXPECT_NEAR(incoming->Volume(), tune->volume / 2, 0.05f);
    EXPECT_NEAR(source->Volume(), theme->volume / 2, 0.05f);

    EXPECT_GT(Quietest(Listen(0.3f)), 0.01f);
    EXPECT_EQ(manager->CurrentMusic(), tune);
    EXPECT_FALSE(source->Clip());
    EXPECT_EQ(incoming->Volume(), tune->volume);
}

}  // namespace
}  // namespace Kvo
