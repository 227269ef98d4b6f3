#pragma once

#include <optional>

#include "Framework/Core/KvoMono.h"
#include "Framework/Localization/TextKey.h"
#include "Scripts/Shift/MultipleAppearanceParameters.h"

struct LevelComposition;
namespace Engine {
class Animator;
}

/// Pobble, the mouse hidden in a level's scenery. It peeks out a few times during the shift, and a tap
/// while it shows finds it: once a level, for a bonus that the level's saved result remembers. Its animator
/// has the triggers "Show", "Hide" and "Found", and its clips make it tappable only while it shows.
class FindTheMouseGame : public Kvo::KvoMono {
public:
    static void Describe(Schema<FindTheMouseGame>& schema);

    void Show();
    void Hide();
    /// The tap on the mouse. A mouse already found ignores it.
    void Found();

    /// For the developers: shows it once more, found or not, for one appearance's length.
    void CheatShowForDuration();
    static void ShowMouse();

    const Kvo::TextKey& MessageMouseFound() const { return messageMouseFound; }
    void SetMessageMouseFound(Kvo::TextKey message) { messageMouseFound = std::move(message); }
    bool IsFound() const { return found; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStartOfShift();
    Routine ShowForDuration();

    std::optional<MultipleAppearanceParameters> appearances;  // none: it never peeks out by itself
    Kvo::TextKey messageMouseFound = "You've found Pobble!";  // a key, or the text itself
    bool found = false;
    int shiftDuration = 0;  // level ms
    Ref<Animator> animator;
};
