/*
 * On release of Escape, finds the highest popup on the stack that isn't the blocker, and either
 * closes it or raises OnBackButtonPressed.
 */
#include "Framework/PopupManager/EscapeInputCheck.h"

#include "Engine/Input/Input.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/PopupManager/UI_Blocker.h"

namespace Kvo {

ENGINE_REGISTER(EscapeInputCheck);

void EscapeInputCheck::Update() {
    if (!Input::KeyUp(Key::Escape)) return;
    Ref<PopupBaseWindow> top;
    // Stack lists from the bottom up, so the last match is the highest.
    for (const Ref<PopupBaseWindow>& popup : PopupManager::Stack()) {
        if (!popup.As<UI_Blocker>()) top = popup;
    }

    if (!top || !top->CloseOnBackButton()) {
        GameEventSystem::Events().OnBackButtonPressed.Invoke();
    } else if (!top->IsAskedToClose()) {  // closing it again would lose what is to follow
        top->Close();
    }
}

}  // namespace Kvo
