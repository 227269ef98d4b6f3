#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Interface/Canvas.h"
#include "Framework/PopupManager/PopupBaseWindow.h"
#include "Framework/PopupManager/PopupList.h"

/// Makes popups, keeps them in one stack with the blocker that they share, and works the loading screen.
namespace Kvo::PopupManager {
namespace Internal {

/// The class that a caller asks for.
struct PopupType {
    template <class T>
    static PopupType Of() {
        return {IsA<T>, typeid(T)};
    }

    bool (*includes)(const Described&);
    const std::type_info& id;
};

Ref<Component> Pop(const Component& original, PopupType type, bool strictTypeReuse, Ref<Canvas> canvas);
const Component& OnlyTemplateOf(PopupType type);
void PopFromScenePath(ScenePath scenePath, PopupType type);

}  // namespace Internal

/// False once the game is quitting, when no popup is made and the stack is left alone.
bool IsPlaying();

/// None, with an error, while the asset is missing.
AssetPtr<PopupList> popupList();

/// Opens a copy of the template, on the main canvas unless told otherwise. For a reusable template it takes
/// any `T` that is on that canvas already; with `strictTypeReuse`, only one of the template's very class.
/// Gives none if there is no canvas.
template <class T>
Ref<T> PopWindow(const Ref<T>& original, bool strictTypeReuse = false, Ref<Canvas> wantedCanvas = {}) {
    return Internal::Pop(*original, Internal::PopupType::Of<T>(), strictTypeReuse, wantedCanvas)
        .template As<T>();
}

/// Throws unless the folder "Popups" has exactly one template that is a `T`.
template <class T>
Ref<T> PopWindow(bool strictTypeReuse = false) {
    const auto type = Internal::PopupType::Of<T>();
    return Internal::Pop(Internal::OnlyTemplateOf(type), type, strictTypeReuse, {}).template As<T>();
}

/// Over the next frames: loads the scene, pops a copy of its first `T`, and unloads it again.
template <class T>
void PopWindowFromScenePath(ScenePath scenePath) {
    Internal::PopFromScenePath(std::move(scenePath), Internal::PopupType::Of<T>());
}

/// From the bottom up. The blocker is listed too while it is open.
std::vector<Ref<PopupBaseWindow>> Stack();

/// The lowest popup of exactly that class, if any.
template <class T>
Ref<T> GetFromStack() {
    for (const Ref<PopupBaseWindow>& entry : Stack()) {
        if (const PopupBaseWindow& popup = *entry; typeid(popup) == typeid(T)) return entry.As<T>();
    }
    return {};
}

void AddOnStack(PopupBaseWindow& newWindow);
void RemoveFromStack(PopupBaseWindow& window);
void PutOnTopOfStack(PopupBaseWindow& window);
void SetUnblocableWindowsOnTop();

/// Destroys the blocker and the popups that are not reusable, and lists none. Runs when a level is cleared.
void Clear();

/// Made on first use.
Ref<UI_Blocker> GetBlocker();
void DestroyBlocker();
void SetBlockerSiblingIndex(int index);

/// The one tagged, or else named, "MainCanvas"; failing that, any, with a warning.
Ref<Canvas> FindMainCanvas();

void ShowLoadingScreen(bool immediate);
void HideLoadingScreen();

/// Shows or hides all of the loading screen but its backdrop.
void ToggleLoadingThingy(bool active);

}  // namespace Kvo::PopupManager
