#include "DesignChecks.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/EngineSettings.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Core/KvoMono.h"
#include "Scripts/Levels/LevelsManifest.h"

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

}  // namespace

void CheckDesignOfAssets() {
    CheckFirstScene();
    if (LevelsManifest::HasAsset()) LevelsManifest::SanityCheck();
}

void CheckDesignOfTemplate(GameObject& root) {
    CheckClipTargets(root);
    for (Transform* child : root.GetTransform().Children()) RunSanityChecks(child->GetGameObject());
}

void CheckDesignOfScene(const std::vector<Ref<GameObject>>& roots) {
    for (const Ref<GameObject>& root : roots) {
        CheckClipTargets(*root);
        RunSanityChecks(*root);
    }
}

}  // namespace Playtest
