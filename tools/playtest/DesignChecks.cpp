#include "DesignChecks.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/EngineSettings.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Core/KvoMono.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/MiniGames/Framework/MiniGameWindow.h"
#include "Scripts/Products/CookerButton.h"
#include "Scripts/Products/SelfCookingItemButton.h"

namespace Playtest {
using namespace Engine;
namespace {

void CheckFirstScene() {
    const std::string& scene = EngineSettings::Get().firstScene;
    if (!scene.empty() && !Scenes::Exists(scene)) Log::Error("EngineSettings: there is no scene '{}'", scene);
}

void CheckClipTargets(GameObject& root) {
    for (const auto& animator : root.GetComponentsInChildren<Animator>(Inactive::Include))
        animator->CheckClips();
    for (const auto& player : root.GetComponentsInChildren<ClipPlayer>(Inactive::Include))
        player->CheckClips();
}

void RunSanityChecks(GameObject& root) {
    for (const auto& component : root.GetComponentsInChildren<Kvo::KvoMono>(Inactive::Include))
        Guarded(*component, [&] { component->SanityCheck(); });
}

/// A cooker or a machine that keeps no stock is made ready by setting its quantity to one, which its
/// maximum clamps: with a maximum of none it is never ready, and the heroine walks to it for nothing.
/// One that keeps stock is its own sanity check's to judge.
void CheckCookersCanHoldOne(std::string_view file, GameObject& root) {
    const auto check = [&](const ItemButton& button) {
        if (!button.hasStock && button.maxQuantity < 1)
            Log::Error("{}: {} keeps no stock, so it needs a maxQuantity of at least 1", file,
                       button.GetGameObject().Path());
    };
    for (const auto& cooker : root.GetComponentsInChildren<CookerButton>(Inactive::Include)) check(*cooker);
    for (const auto& machine : root.GetComponentsInChildren<SelfCookingItemButton>(Inactive::Include))
        check(*machine);
}

void CheckObjects(std::string_view file, GameObject& root) {
    RunSanityChecks(root);
    CheckCookersCanHoldOne(file, root);
}

}  // namespace

void CheckDesignOfAssets() {
    CheckFirstScene();
    if (LevelsManifest::HasAsset()) LevelsManifest::SanityCheck();
    // A game's window is the root of its template, which the template check leaves alone.
    for (const AssetPtr<MiniGame>& game : Resources::LoadAll<MiniGame>("")) {
        if (const Ref<MiniGameWindow>& window = game->GetWindow()) window->CheckPresets();
    }
}

void CheckDesignOfTemplate(std::string_view file, GameObject& root) {
    CheckClipTargets(root);
    for (Transform* child : root.GetTransform().Children()) CheckObjects(file, child->GetGameObject());
}

void CheckDesignOfScene(std::string_view file, const std::vector<Ref<GameObject>>& roots) {
    for (const Ref<GameObject>& root : roots) {
        CheckClipTargets(*root);
        CheckObjects(file, *root);
    }
}

}  // namespace Playtest
