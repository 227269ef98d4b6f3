#pragma once

#include "Engine/Interface/Text.h"
#include "Framework/Prelude.h"

namespace Engine {
class Animator;
}

/// One marker of the score bar: a star, or a diamond in a challenge, with its threshold written under it.
class ScoreBarStar : public Component {
public:
    static void Describe(Schema<ScoreBarStar>& schema);

    /// Switches its unlock animation on.
    void Play();
    void ShowStar(bool show);
    void SetScore(int score);

    /// In the space of its parent, where the lit picture's middle is.
    Vector2 GetStarCenter() const;

private:
    Ref<GameObject> filledImage;
    Ref<Animator> animator;
    Ref<Text> scoreText;
    bool changeTextColorIfUnlocked = false;
    AssetPtr<FontMaterial> unlockedTextMaterial;
};
