#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Figures/Figure.h"
#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Camera.h"
#include "Framework/Core/KvoMono.h"

struct LevelComposition;

/// Films, for the result screen, a copy of the level's heroine that cheers or sulks with the stars. The
/// copy is made at each levelLoaded, kept hidden until the result screen shows it, and destroyed when the
/// player goes on. Its camera sees only the layer "Special", and draws into the picture that it is given.
class EndOfShiftCamera : public Kvo::KvoMono {
public:
    static void Describe(Schema<EndOfShiftCamera>& schema);

    /// Shows or hides the copy, and runs its camera only while it shows; the heroine on the floor is hidden
    /// meanwhile. Nothing without a copy.
    void ShowCharacter(bool show);
    void SetCharacterAnimator(int starsObtained);

    /// The score bar is full: the copy stops counting.
    void ResultFinished();

    /// From now on the camera draws into this picture, at the size that the picture has now.
    void FilmInto(RawImage& picture);

    Ref<GameObject> HeroCharacter() const { return heroCharacter; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetCharacter(const LevelComposition& composition);
    void DestroyCharacter();

    Ref<Camera> selfCamera;
    Ref<GameObject> defaultHeroCharacter;  // for a level without a heroine
    Ref<GameObject> heroCharacter;
    AssetPtr<AnimatorController> endOfShiftAnimatorController;
    Vector3 heroPosition{0};
    float heroScale = 1.21f;
    Ref<Animator> heroAnimator;
    std::shared_ptr<RenderTexture> film;
    std::vector<Ref<Figure>> hiddenFigures;  // the floor's heroine, while her copy shows

    static constexpr int levelFinished_ID = Animator::StringToHash("levelFinished");
    static constexpr int resultFinished_ID = Animator::StringToHash("resultFinished");
    static constexpr int victory_ID = Animator::StringToHash("victory");
};
