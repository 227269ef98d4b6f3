/*
 * Keeps the list of open popups and moves the one blocker between them. AddOnStack puts the
 * blocker, if wanted, and then the new window on top. RemoveFromStack shows again what lay below
 * the leaving window, and passes the blocker to the highest popup that still needs it, or closes
 * it. A full-screen popup hides the others when it arrives, so the searches downward stop at one.
 * The list is changed through Entries, while loops that may alter it on the way walk a copy.
 */
#include <algorithm>
#include <optional>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/StringExtensions.h"
#include "Framework/Interface/UI_Helper.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/PopupManager/UI_Blocker.h"

namespace Kvo::PopupManager {
namespace {

using Popups = std::vector<Ref<PopupBaseWindow>>;

struct StackState {
    // Clear is subscribed when the state is first used; before that there is nothing to clear.
    StackState() { GameEventSystem::Events().onClearLevel.DirectAddListener(&Clear); }

    Popups stack;
    Ref<UI_Blocker> blocker;
};

/// The list itself. The blocker never takes itself off, so it may have died on it.
Popups& Entries() {
    Popups& stack = Global<StackState>().stack;
    std::erase_if(stack, [](const Ref<PopupBaseWindow>& entry) { return !entry; });
    return stack;
}

/// The place of the highest popup that needs the blocker once `leaving` has gone.
std::optional<std::size_t> FindBlockerUser(const Popups& stack, const PopupBaseWindow& leaving) {
    // The test comes before the decrement, so the body sees 2, 1, 0 for three entries and never a
    // wrapped index.
    for (std::size_t i = stack.size(); i-- > 0;) {
        if (stack[i] == &leaving || !stack[i]->GetGameObject().IsActiveSelf()) continue;
        if (stack[i]->UsesBlocker()) return i;
        if (stack[i]->IsFullScreen()) break;
    }
    return std::nullopt;
}

void ShowThoseBelow(const Popups& stack, const PopupBaseWindow& window) {
    auto entry = std::ranges::find(stack, &window, &Ref<PopupBaseWindow>::Get);
    if (entry == stack.end()) return;
    while (entry != stack.begin()) {
        PopupBaseWindow& below = **--entry;
        below.SetVisible(true);
        // This one is shown too, but still hides the rest: with A, full-screen B and C, closing C
        // shows B and leaves A hidden.
        if (below.IsFullScreen()) break;
    }
}

/// Whether the window is unlisted, or below a popup other than those that the blocker raises to the top.
bool IsCovered(const Popups& stack, const PopupBaseWindow& window) {
    const auto entry = std::ranges::find(stack, &window, &Ref<PopupBaseWindow>::Get);
    return entry == stack.end() ||
           std::any_of(std::next(entry), stack.end(), [](const auto& above) { return !above->UnBlocable(); });
}

void HandBlockerTo(UI_Blocker& blocker, const PopupBaseWindow& user) {
    const int place = user.GetTransform().SiblingIndex();
    // Taking the blocker out from below the user moves the user down by one. With the blocker at 1
    // and the user at 4, index 3 puts it right under the user, which ends at 4 again; with the
    // blocker at 5 and the user at 2, index 2 does. This counts on both having the same parent.
    SetBlockerSiblingIndex(blocker.GetTransform().SiblingIndex() < place ? place - 1 : place);
    blocker.SetColor(user.BlockerColor());

    // It has closed if a full-screen popup came between. This Open leaves the stack alone.
    if (blocker.GetGameObject().IsActiveSelf() && !blocker.IsAskedToClose()) return;
    blocker.SetVisible(true);
    blocker.Open(nullptr);
}

void LogHandOver(const Popups& stack, const PopupBaseWindow& leaving, std::size_t blockerIndex) {
    std::string text = fmt::format("Closing {}...\nStack:", leaving.Name());
    std::string removal;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        text += fmt::format("\n{}:{} #{}", i, stack[i]->Name(), stack[i]->GetTransform().SiblingIndex());
        if (stack[i] == &leaving && i > blockerIndex)
            removal = InBlue(fmt::format("\nIndex to remove : {}", i));
    }
    Log::Info("{}{}\nBlocker Index {}", text, removal, blockerIndex);
}

}  // namespace

Popups Stack() {
    return Entries();
}

void AddOnStack(PopupBaseWindow& newWindow) {
    if (!IsPlaying()) return;
    // The blocker goes first, so that the window added after it lies above. Its Open comes back
    // into this function, so its template must have usesBlocker off, or the calls would never end.
    if (const Ref<UI_Blocker> blocker = newWindow.UsesBlocker() ? GetBlocker() : nullptr) {
        blocker->SetVisible(true);
        blocker->Open();
        blocker->SetColor(newWindow.BlockerColor());
    }
    PutOnTopOfStack(newWindow);
    if (!newWindow.IsFullScreen()) return;
    for (const Ref<PopupBaseWindow>& other : Stack()) {
        if (other != &newWindow) other->SetVisible(false);
    }
}

void RemoveFromStack(PopupBaseWindow& window) {
    // The blocker also comes here when it closes, but is left alone; its entry is erased further
    // down, when a popup leaves.
    if (!IsPlaying() || IsA<UI_Blocker>(window)) return;
    // The steps below need the list with the leaving window still in it, to know what was under
    // it.
    const Popups before = Stack();
    if (IsCovered(before, window))
        Log::Warning("Removing window {} that is not on top of the stack", window.Name());

    ShowThoseBelow(before, window);
    std::erase(Entries(), &window);

    // Read directly, as GetBlocker could make a blocker just to close it.
    const Ref<UI_Blocker> blocker = Global<StackState>().blocker;
    if (!blocker) return;
    Popups& stack = Entries();
    std::erase(stack, blocker.Get());
    if (const auto user = FindBlockerUser(before, window)) {
        LogHandOver(before, window, *user);
        stack.insert(stack.begin() + std::min<std::ptrdiff_t>(*user, std::ssize(stack)), blocker);
        HandBlockerTo(*blocker, *before[*user]);
    } else {
        blocker->Close();
    }
}

void PutOnTopOfStack(PopupBaseWindow& window) {
    if (!IsPlaying()) return;
    // Erasing first keeps a window from being listed twice when it is opened again.
    std::erase(Entries(), &window);
    Entries().emplace_back(window);
    window.GetTransform().SetAsLastSibling();
}

void SetUnblocableWindowsOnTop() {
    Popups below = Stack();
    // The top entry is the blocker that UI_Blocker::Open has just added. The others are raised
    // from the bottom up, which keeps their order: [A, B, blocker] with only A unblocable becomes
    // [B, blocker, A].
    if (!below.empty()) below.pop_back();
    for (const Ref<PopupBaseWindow>& popup : below) {
        if (popup->UnBlocable()) PutOnTopOfStack(*popup);
    }
}

void Clear() {
    // The list is emptied before any popup is destroyed, and OnStackCleared lowers each one's
    // flag, so that their OnDestroy won't try to remove them. Reusable ones are only unlisted.
    for (const Ref<PopupBaseWindow>& popup : std::exchange(Entries(), {})) {
        popup->OnStackCleared();
        if (!popup->IsReusable() && !popup.As<UI_Blocker>()) Destroy(popup->GetGameObject());
    }
    DestroyBlocker();
}

Ref<UI_Blocker> GetBlocker() {
    Ref<UI_Blocker>& blocker = Global<StackState>().blocker;
    if (blocker) return blocker;
    const AssetPtr<PopupList> list = popupList();
    // Without a canvas or a list the reference stays empty, and AddOnStack goes on without a
    // blocker.
    if (const Ref<Canvas> canvas = FindMainCanvas(); canvas && list)
        blocker = UI_Helper::PopUITemplateWithAnchors(*list->Blocker, canvas->GetTransform());
    return blocker;
}

void DestroyBlocker() {
    if (const Ref<UI_Blocker> blocker = std::exchange(Global<StackState>().blocker, nullptr))
        Destroy(blocker->GetGameObject());
}

void SetBlockerSiblingIndex(int index) {
    if (const Ref<UI_Blocker> blocker = Global<StackState>().blocker)
        blocker->GetTransform().SetSiblingIndex(index);
}

}  // namespace Kvo::PopupManager
