/*
 * Loads the content of a data folder and runs the design checks on it. CheckContent starts a
 * Runtime, then goes through assets, files of registered types, templates and scenes, before it
 * checks the assets together and reports on the texts. The result counts the files listed,
 * including any that were skipped.
 */
#include "ContentCheck.h"

#include "DesignChecks.h"
#include "Engine/Assets/Content.h"
#include "Engine/Core/Global.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Assembly.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/World.h"
#include "TextCheck.h"

namespace Playtest {
using namespace Engine;
namespace {

template <class Load>
int ForEachFile(std::string_view extension, Load load) {
    const std::vector<std::string> paths = Global<Content>().List("", extension);
    for (const std::string& path : paths) load(path);
    return static_cast<int>(paths.size());
}

void CheckTemplate(const std::string& path) {
    // A base is built only as part of the templates that derive from it.
    bool isBase = false;
    // isBase means something only if the call succeeded, so a failure is tested first and skips
    // the template too.
    if (!SkipOnError([&] { isBase = IsBase(TemplateBlueprint(path)); }) || isBase) return;
    if (const Ref<GameObject> root = Resources::LoadTemplate(path)) CheckDesignOfTemplate(path, *root);
}

void CheckScene(const std::string& path) {
    const std::optional<DataNode> blueprint = ReadSceneBlueprint(path);
    if (!blueprint) return;
    const std::vector<Ref<GameObject>> roots = Assembly::BuildScene(*blueprint, Global<World>().Templates());
    CheckDesignOfScene(path, roots);
    // The scene is taken down before the next one is built, so that its roots aren't there for the
    // next check.
    for (const Ref<GameObject>& root : roots) DestroyImmediate(root);
    Global<World>().FinishFrame();
}

}  // namespace

int CheckContent(const std::filesystem::path& data) {
    if (!std::filesystem::is_directory(data)) throw std::runtime_error("there is no folder " + data.string());
    // Declared ahead of texts, so it is destroyed after it. The fixed seed makes runs repeatable.
    const Runtime runtime({.dataFolders = {data}, .seed = 1});
    TextCheck texts;

    int files = ForEachFile(Content::assetExtension, Resources::Load<Asset>);
    for (const TypeInfo* type : TypeInfo::Registered()) {
        // Types without an extension have no files of their own to look for.
        if (type->fileExtension.empty()) continue;
        files +=
            ForEachFile(type->fileExtension, [&](const std::string& path) { Resources::Load(*type, path); });
    }
    files += ForEachFile(Content::templateExtension, CheckTemplate);
    files += ForEachFile(Content::sceneExtension, CheckScene);
    CheckDesignOfAssets();
    texts.Report();
    return files;
}

}  // namespace Playtest
