/*
 * Keeps a double of the heroine for the result screen and a camera to film her. At levelLoaded,
 * SetCharacter builds the double from the parts of the hero, or of a default character, and leaves
 * it inactive under this object. ShowCharacter then switches the double and the camera together,
 * while FilmInto links the camera to a picture through a shared render texture. After
 * endOfShiftContinuePressed there is no double, so the showing and animating calls do nothing
 * until the next level loads.
 */
#include "Scripts/GUI/EndOfShiftCamera.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/CharacterShadow.h"
#include "Scripts/Characters/Hero/Hero.h"

using Kvo::GameEventSystem;

namespace {

constexpr std::string_view copyName = "EndOfShifCharacter";
constexpr std::string_view filmedLayer = "Special";

// A layer belongs to one object and does not pass to its children, so the whole subtree is walked.
void SetLayerRecursively(GameObject& object, Layer layer) {
    object.SetLayer(layer);
    for (Transform* child :
         std::vector(object.GetTransform().Children().begin(), object.GetTransform().Children().end()))
        SetLayerRecursively(child->GetGameObject(), layer);
}

}  // namespace

ENGINE_REGISTER(EndOfShiftCamera);

void EndOfShiftCamera::Describe(Schema<EndOfShiftCamera>& schema) {
    schema.Field("selfCamera", &EndOfShiftCamera::selfCamera)
        .Field("defaultHeroCharacter", &EndOfShiftCamera::defaultHeroCharacter)
        .Field("endOfShiftAnimatorController", &EndOfShiftCamera::endOfShiftAnimatorController)
        .Field("heroPosition", &EndOfShiftCamera::heroPosition)
        .Field("heroScale", &EndOfShiftCamera::heroScale);
}

void EndOfShiftCamera::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->levelLoaded.AddListener(this, &EndOfShiftCamera::SetCharacter);
    events->endOfShiftContinuePressed.AddListener(this, &EndOfShiftCamera::DestroyCharacter);
    ShowCharacter(false);
}

void EndOfShiftCamera::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void EndOfShiftCamera::SetCharacter(const LevelComposition& /*composition*/) {
    // Levels may load without the continue button in between; removing the old copy first keeps a
    // single one.
    DestroyCharacter();
    GameObject& copy = GameObject::Create(std::string(copyName));
    const Ref<Hero> hero = Hero::Instance();
    GameObject* original = hero ? &hero->GetGameObject() : defaultHeroCharacter.Get();
    // With neither a hero nor a default, the copy stays an empty object without an animator, and
    // heroAnimator is null.
    if (original) {
        const auto& children = original->GetTransform().Children();
        for (Transform* child : std::vector(children.begin(), children.end())) {
            if (child->GetComponent<CharacterShadow>()) continue;
            const Ref<GameObject> part = Instantiate(child->GetGameObject(), copy.GetTransform());
            // Reapplies the offset from the original's parent, so that the parts keep their
            // arrangement; their rotation is replaced, not kept.
            part->GetTransform().SetLocalPosition(child->LocalPosition());
            part->GetTransform().SetLocalEulerAngles({0, -180, 0});  // to face the camera
        }
    }
    copy.GetTransform().SetParent(GetTransform(), Keep::Local);
    // The search includes inactive objects, so an animator on a part that is switched off is found
    // too.
    heroAnimator = copy.GetComponentInChildren<Animator>(Inactive::Include);
    if (heroAnimator) heroAnimator->SetController(endOfShiftAnimatorController);
    if (const auto layer = Layer::Named(filmedLayer)) SetLayerRecursively(copy, *layer);
    copy.GetTransform().SetLocalPosition(heroPosition);
    // Flattens the depth: with a heroScale of 1.21, a point at (1, 1, 1) lands at (1.21, 1.21,
    // 0.001) from the copy's origin.
    copy.GetTransform().SetLocalScale({heroScale, heroScale, 0.001f});
    copy.SetActive(false);
    heroCharacter = &copy;
}

void EndOfShiftCamera::ShowCharacter(bool show) {
    if (!heroCharacter) return;
    heroCharacter->SetActive(show);
    if (selfCamera) selfCamera->SetEnabled(show);
    // She takes her bow on the result screen, whose stage may stand just where she was on the floor: she is
    // not in two places at once.
    for (const Ref<Figure>& figure : std::exchange(hiddenFigures, {})) {
        // A figure may have been destroyed since it was hidden. The list was emptied before this
        // loop, so a second ShowCharacter(true) first restores the figures and then collects them
        // afresh.
        if (figure) figure->SetEnabled(true);
    }
    const Ref<Hero> hero = Hero::Instance();
    if (!show || !hero) return;
    for (const Ref<Figure>& figure : hero->GetGameObject().GetComponentsInChildren<Figure>()) {
        // Figures that were already off are not recorded, so the restoring loop does not switch
        // them on.
        if (!figure->IsEnabled()) continue;
        figure->SetEnabled(false);
        hiddenFigures.push_back(figure);
    }
}

void EndOfShiftCamera::SetCharacterAnimator(int starsObtained) {
    if (!heroAnimator) return;
    // Set before the trigger, so that the transition it starts already sees the right outcome: 0
    // stars give false, 1 or more give true.
    heroAnimator->SetBool(victory_ID, starsObtained > 0);
    heroAnimator->SetTrigger(levelFinished_ID);
}

void EndOfShiftCamera::ResultFinished() {
    if (heroAnimator) heroAnimator->SetTrigger(resultFinished_ID);
}

void EndOfShiftCamera::FilmInto(RawImage& picture) {
    if (!selfCamera) return;
    const Vector2Int size = picture.GetRect().Size();
    // A picture without an area leaves the earlier film and camera target in place.
    if (size.x <= 0 || size.y <= 0) return;
    // The size is fixed here; a picture resized later needs another call to be filmed at its new
    // size.
    film = std::make_shared<RenderTexture>(size);
    picture.texture = film;
    selfCamera->targetTexture = film;
}

void EndOfShiftCamera::DestroyCharacter() {
    if (heroCharacter) Destroy(*heroCharacter);
    heroCharacter = nullptr;
    heroAnimator = nullptr;
}
