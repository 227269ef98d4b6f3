#pragma once

#include "Framework/Sound/AudioManager.h"
#include "Support/Hearing.h"

namespace Kvo {

/// The game's mixer and audio managers, started and listened to.
class SoundTest : public HearingTest {
protected:
    SoundTest() : HearingTest({Built("data")}) { StartManagers(); }

    void StartManagers() {
        LoadScene("- template: Audio/AudioManagers");
        Step();
    }

    /// The sources that have not been given back to the pool.
    static std::vector<Ref<AudioSource>> TakenSources() {
        auto sources = FindObjectsOfType<AudioSource>();
        std::erase_if(sources, [](Ref<AudioSource> source) { return !source->Clip(); });
        return sources;
    }
};

}  // namespace Kvo
