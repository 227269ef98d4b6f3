/*
 * Turns a popup template into an open window: chooses the canvas, reuses a popup already there or
 * copies the template, then places and opens it. The PopWindow templates of the header end in
 * Internal::Pop, either directly or after OnlyTemplateOf has searched the folder; LoadAndPop gets
 * there once a scene has loaded. The popup list, the loading canvas and the host of that routine
 * are kept in State, and are looked up or made again when their reference is empty. The loading
 * screen is worked through triggers on its animator.
 */
#include "Framework/PopupManager/PopupManager.h"

#include <stdexcept>

#include "Engine/Assets/Content.h"
#include "Engine/Runtime.h"
#include "Framework/Core/KvoMono.h"
#include "Framework/Extensions/SceneObjectExtensions.h"
#include "Framework/Interface/UI_Helper.h"

// The stack and the blocker are in PopupStack.cpp.
namespace Kvo::PopupManager {
namespace {

using Internal::PopupType;

constexpr std::string_view popupListPath = "Parameters/PopupList";

struct State {
    AssetPtr<PopupList> popupList;
    Ref<RoutineHost> sceneLoader;
    Ref<GameObject> loadingCanvas;
};

/// The first component on or below the object, active or not, that passes the test.
template <class Test>
Ref<Component> FindBelow(GameObject& object, Test test) {
    // Inactive objects are searched too, or a reusable popup that isn't showing would be missed
    // and copied again.
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
        if (test(*component)) return component;
    }
    return {};
}

Ref<Canvas> CanvasNamed(const std::string& name, const Canvas& usual) {
    // A child of the given canvas goes before an object of that name elsewhere. If neither yields
    // a Canvas, Pop gives none.
    if (const Ref<Transform> child = usual.GetTransform().Find(name))
        return child->GetGameObject().GetComponentInChildren<Canvas>();
    const Ref<GameObject> elsewhere = FindObject(name);
    return elsewhere ? elsewhere->GetComponent<Canvas>() : nullptr;
}

// The loose test is only as narrow as the class the caller asks for: popped as PopupBaseWindow, a
// pause menu could come back as whatever popup the canvas holds first. The strict one compares the
// dynamic classes, so not even a subclass passes.
Ref<Component> FindReusable(const Component& original, PopupType type, bool strict, const Canvas& canvas) {
    const Ref<Component> found = FindBelow(canvas.GetGameObject(), [&](const Component& other) {
        return strict ? typeid(other) == typeid(original) : type.includes(other);
    });
    if (found && found->IsActiveAndEnabled())
        Log::Warning("Reusing an already active Popup ({}).", found->Name());
    return found;
}

// Takes its arguments by value, since the routine outlives the call that started it.
Routine LoadAndPop(ScenePath scenePath, PopupType type) {
    co_await scenePath.Load(ScenePath::Mode::Additive);
    const Ref<Scene> scene = Scenes::Find(scenePath.path);
    if (!scene) co_return;

    Ref<Component> found;
    for (const Ref<GameObject>& root : scene->Roots()) {
        if (!found) found = FindBelow(*root, type.includes);
    }
    if (found) {
        // The template belongs to the loaded scene, so it has to be copied before the unloading
        // below.
        Internal::Pop(*found, type, false, {});
    } else {
        Log::Error("No {} found in {}", ShortTypeName(type.id), scenePath.path);
    }
    Scenes::UnloadAsync(scene);
}

Ref<GameObject> LoadingCanvas() {
    Ref<GameObject>& canvas = Global<State>().loadingCanvas;
    // Searched for again once the object found earlier has been destroyed.
    if (!canvas) canvas = FindObject("LoadingCanvas");
    if (!canvas) Log::Warning("Failed to find Loading Canvas");
    return canvas;
}

Ref<Animator> LoadingAnimator() {
    const Ref<GameObject> canvas = LoadingCanvas();
    const Ref<Animator> animator = canvas ? canvas->GetComponent<Animator>() : nullptr;
    if (!animator) Log::Warning("Failed to find Loading Canvas");
    return animator;
}

}  // namespace

Ref<Component> Internal::Pop(const Component& original, PopupType type, bool strictTypeReuse,
                             Ref<Canvas> canvas) {
    if (!IsPlaying()) return {};
    // Null for a component that isn't a PopupBaseWindow: that one is always copied, and simply
    // activated at the end.
    const auto* design = dynamic_cast<const PopupBaseWindow*>(&original);
    if (!canvas) canvas = FindMainCanvas();
    // The template's own canvas name wins even over a canvas that the caller passed, which then
    // serves as the place to start looking.
    if (canvas && design && !design->OverrideParentCanvas().empty())
        canvas = CanvasNamed(design->OverrideParentCanvas(), *canvas);
    // Has to come before ShowLoadingScreen: PopupBaseWindow::OnOpened is what hides that screen,
    // and without a canvas no popup would get there.
    if (!canvas) return {};

    Ref<Component> result;
    if (design && design->IsReusable()) result = FindReusable(original, type, strictTypeReuse, *canvas);
    if (design && design->UsesLoadingScreen()) ShowLoadingScreen(false);
    if (!result) result = UI_Helper::PopUITemplateWithAnchors(original, canvas->GetTransform());

    const Ref<PopupBaseWindow> popup = result.As<PopupBaseWindow>();
    if (popup) popup->GetGameObject().SetActive(false);
    result->GetTransform().SetAsLastSibling();
    UI_Helper::ApplyRectTransformOnSceneObject(original.GetGameObject(), result->GetGameObject());
    if (popup) {
        popup->OpenThenEnableCanvasAtNextFrame();
    } else {
        result->GetGameObject().SetActive(true);
    }
    return result;
}

const Component& Internal::OnlyTemplateOf(PopupType type) {
    std::vector<const Component*> found;
    for (const std::string& path : Global<Content>().List("Popups", Content::templateExtension)) {
        const Ref<GameObject> root = Resources::LoadTemplate(path);
        if (!root) continue;
        // Only components on the template's root count. Two matching ones on the same root count
        // as two, and so throw.
        for (const auto& component : root->Components()) {
            if (type.includes(*component)) found.push_back(component.get());
        }
    }
    if (found.size() == 1) return *found.front();

    const std::string name = ShortTypeName(type.id);
    if (found.empty()) throw std::runtime_error("No " + name + " found in Resources/Popups");
    std::string message = "More than one popup of type " + name + "found in Resources/Popups";
    for (const Component* popup : found) message += "\n- " + popup->Name();
    throw std::runtime_error(message);
}

void Internal::PopFromScenePath(ScenePath scenePath, PopupType type) {
    Ref<RoutineHost>& loader = Global<State>().sceneLoader;
    // Made on the first call and kept across loads, so that a change of scene doesn't end a
    // routine halfway.
    if (!loader) {
        loader = GameObject::Create("popupSceneLoader").AddComponent<RoutineHost>();
        KeepAcrossLoads(loader->GetGameObject());
    }
    loader->StartRoutine(LoadAndPop(std::move(scenePath), type));
}

bool IsPlaying() {
    return !Application::IsQuitting();
}

AssetPtr<PopupList> popupList() {
    AssetPtr<PopupList>& list = Global<State>().popupList;
    // A failed load isn't remembered: the next call tries again.
    if (!list) list = Resources::Load<PopupList>(popupListPath);
    if (!list) Log::Error("Couldn't find popupList at {}", popupListPath);
    return list;
}

Ref<Canvas> FindMainCanvas() {
    Ref<GameObject> object = FindObjectWithTag("MainCanvas");
    // The name is tried only when nothing has the tag. A tagged object without a Canvas leads
    // straight to the warning and to whichever canvas is found.
    if (!object) object = FindObject("MainCanvas");
    if (const Ref<Canvas> canvas = object ? object->GetComponentInChildren<Canvas>() : nullptr) return canvas;
    Log::Warning("Failed to find MainCanvas");
    return FindObjectOfType<Canvas>();
}

void ShowLoadingScreen(bool immediate) {
    const Ref<Animator> animator = LoadingAnimator();
    if (!animator) return;
    // The animator can't tell which came first, and would close on top of this opening.
    animator->ResetTrigger("Close");
    animator->SetTrigger(immediate ? "OpenImmediate" : "Open");
}

void HideLoadingScreen() {
    if (const Ref<Animator> animator = LoadingAnimator()) animator->SetTrigger("Close");
}

void ToggleLoadingThingy(bool active) {
    if (const Ref<GameObject> canvas = LoadingCanvas()) SetChildrenActive(*canvas, active);
}

}  // namespace Kvo::PopupManager
