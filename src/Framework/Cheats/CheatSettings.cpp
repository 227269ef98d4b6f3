#include "Framework/Cheats/CheatSettings.h"

#include <algorithm>

#include "Engine/Platform/Device.h"
#include "Framework/Extensions/StringExtensions.h"

namespace Kvo {
namespace {

bool OnHandheld() {
    return Device::Platform() == RuntimePlatform::Android || Device::Platform() == RuntimePlatform::IOS;
}

CheatInfo Discover(const CheatMethod& method) {
    CheatInfo cheat{.method = &method,
                    .GetContentMethod = method.attribute.CustomMenuDisplay,
                    .label = method.name,
                    .category = method.attribute.category,
                    .autoCloseMenu = method.attribute.autoClose};
    if (CheatSettings::HasAsset())
        cheat.cheatShortcut = CheatSettings::Get().GetCheatShortcutForMethod(method.name);
    // Phones and tablets have no keys to press.
    if (cheat.cheatShortcut && !OnHandheld())
        cheat.shortcut = InBlue(InSize(cheat.cheatShortcut->Label(), 8));
    return cheat;
}

void ReportDuplicates(const std::vector<CheatMethod>& cheats) {
    for (auto first = cheats.begin(); first != cheats.end(); ++first) {
        for (auto second = std::next(first); second != cheats.end(); ++second) {
            if (first->name != second->name) continue;
            Log::Error("Duplicated cheat named {} in classes {} and {} and ", first->name,
                       first->declaringType, second->declaringType);
        }
    }
}

}  // namespace

ENGINE_REGISTER(CheatSettings);

void CheatShortcut::Describe(Schema<CheatShortcut>& schema) {
    schema.Field("key", &CheatShortcut::key).Field("name", &CheatShortcut::name);
}

std::string CheatShortcut::Label() const {
    return fmt::format("({})", EnumName(key));
}

std::string CheatInfo::GetContent() const {
    return (GetContentMethod ? GetContentMethod() : label) + shortcut;
}

void CheatSettings::Describe(Schema<CheatSettings>& schema) {
    schema.Field("cheatShortcuts", &CheatSettings::cheatShortcuts)
        .Field("menuItemSizeInInch", &CheatSettings::menuItemSizeInInch)
        .Field("menuItemPosInInch", &CheatSettings::menuItemPosInInch);
}

const std::vector<CheatInfo>& CheatSettings::CheatInfos() {
    struct Discovered {
        std::vector<CheatInfo> cheatInfos = Setup();
    };
    return Global<Discovered>().cheatInfos;
}

std::optional<CheatShortcut> CheatSettings::GetCheatShortcutForMethod(std::string_view methodName) const {
    const auto row = std::ranges::find(cheatShortcuts, methodName, &CheatShortcut::name);
    return row == cheatShortcuts.end() ? std::nullopt : std::optional(*row);
}

std::vector<CheatInfo> CheatSettings::Setup() {
    std::vector<CheatInfo> cheats;
    for (const CheatMethod& method : DeclaredCheats()) cheats.push_back(Discover(method));
    ReportDuplicates(DeclaredCheats());
    return cheats;
}

}  // namespace Kvo
