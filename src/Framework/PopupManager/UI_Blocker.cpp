/*
 * Opens the shared shade like a popup, then lifts the unblocable windows above it, and holds the
 * pointer block while it is open, with a flag for whether there is one to release.
 */
#include "Framework/PopupManager/UI_Blocker.h"

#include "Framework/PointerManager/PointerManager.h"
#include "Framework/PopupManager/PopupManager.h"

namespace Kvo {

ENGINE_REGISTER(UI_Blocker);

void UI_Blocker::Describe(Schema<UI_Blocker>& schema) {
    schema.Inherit<PopupBaseWindow>().Field("backgroundImage", &UI_Blocker::backgroundImage);
}

void UI_Blocker::Open() {
    // It has to be listed first, as SetUnblocableWindowsOnTop leaves out the top entry.
    PopupBaseWindow::Open();
    PopupManager::SetUnblocableWindowsOnTop();
}

void UI_Blocker::SetColor(Color color) {
    if (backgroundImage) backgroundImage->color = color;
}

void UI_Blocker::OnOpened() {
    PopupBaseWindow::OnOpened();
    PointerManager::Block(PointerManager::Blocker_UI, true);
    blocking = true;
}

void UI_Blocker::OnClosed() {
    PopupBaseWindow::OnClosed();
    PointerManager::Block(PointerManager::Blocker_UI, false);
    blocking = false;
}

void UI_Blocker::OnDestroy() {
    PopupBaseWindow::OnDestroy();
    // After a normal close the flag is down, so nothing is released twice.
    if (std::exchange(blocking, false)) PointerManager::Block(PointerManager::Blocker_UI, false);
}

}  // namespace Kvo
