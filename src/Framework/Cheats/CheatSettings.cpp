/*
 * Builds the list of cheats and keeps it in global state. The first call of CheatInfos runs Setup,
 * unless a scan has already created the list. The scan hands types to ProcessType, which turns
 * their marked methods into CheatInfo objects and appends them. Each object looks up its shortcut
 * row in the settings asset while it is built, and ReportDuplicates runs when the scan that Setup
 * asked for is done.
 */
#include "Framework/Cheats/CheatSettings.h"

#include <algorithm>
#include <optional>

#include "Engine/Platform/Device.h"
#include "Framework/AssemblyScanner/AssemblyScanner.h"
#include "Framework/Extensions/StringExtensions.h"

namespace Kvo {
namespace {

struct Cheats {
    std::optional<std::vector<std::shared_ptr<const CheatInfo>>> _cheatInfos;
};

std::vector<std::shared_ptr<const CheatInfo>>& CheatList() {
    auto& cheats = Global<Cheats>()._cheatInfos;
    // Created on demand, because a scan started elsewhere can reach ProcessType before Setup has
    // run.
    if (!cheats) cheats.emplace();
    return *cheats;
}

bool OnHandheld() {
    return Device::Platform() == RuntimePlatform::Android || Device::Platform() == RuntimePlatform::IOS;
}

void ReportDuplicates() {
    const auto& cheats = CheatList();
    for (auto first = cheats.begin(); first != cheats.end(); ++first) {
        // Starting behind the first cheat reports each pair once: three cheats of one name give
        // three errors.
        for (auto second = std::next(first); second != cheats.end(); ++second) {
            const StaticMethod& one = *(*first)->method;
            const StaticMethod& other = *(*second)->method;
            if (one.name != other.name) continue;
            Log::Error("Duplicated cheat named {} in classes {} and {} and ", one.name, one.declaringType,
                       other.declaringType);
        }
    }
}

}  // namespace

ENGINE_REGISTER(CheatSettings);
KVO_STATIC_METHOD(CheatSettings, ProcessType,
                  AssemblyScanner::ProcessTypeAttribute{.assemblyFilterName = "FilterAssemblyOut"});
// The attribute above finds this filter by its name, so the string and the method must change
// together.
KVO_STATIC_METHOD(CheatSettings, FilterAssemblyOut);

void CheatShortcut::Describe(Schema<CheatShortcut>& schema) {
    schema.Field("key", &CheatShortcut::key).Field("name", &CheatShortcut::name);
}

std::string CheatShortcut::Label() const {
    return fmt::format("({})", EnumName(key));
}

CheatInfo::CheatInfo(const StaticMethod& method, const CheatFunctionAttribute& attribute)
    : method(&method),
      GetContentMethod(attribute.CustomMenuDisplay),
      label(method.name),
      category(attribute.category),
      autoCloseMenu(attribute.autoClose) {
    // Get throws while the asset is missing; without it the cheat simply has no shortcut.
    if (CheatSettings::HasAsset())
        cheatShortcut = CheatSettings::Get().GetCheatShortcutForMethod(method.name);
    // Phones and tablets have no keys to press.
    if (cheatShortcut && !OnHandheld()) shortcut = InBlue(InSize(cheatShortcut->Label(), 8));
    content = label + shortcut;
}

std::vector<std::shared_ptr<const CheatInfo>> CheatInfo::GetCheatInfos(const DeclaredType& type) {
    std::vector<std::shared_ptr<const CheatInfo>> cheats;
    for (const StaticMethod& method : type.methods) {
        const auto* attribute = method.Find<CheatFunctionAttribute>();
        if (!attribute) continue;
        const auto& cheat = cheats.emplace_back(std::make_shared<const CheatInfo>(method, *attribute));
        // The row holds only a weak reference, so it doesn't keep the cheat alive. Cheats that
        // share a name share the row, and the last one built stays bound.
        if (cheat->cheatShortcut) cheat->cheatShortcut->cheatInfo = cheat;
    }
    return cheats;
}

std::string CheatInfo::GetContent() const {
    // A custom text is asked for anew on each call, and the shortcut still goes behind it.
    return GetContentMethod ? GetContentMethod() + shortcut : content;
}

void CheatSettings::Describe(Schema<CheatSettings>& schema) {
    schema.Field("cheatShortcuts", &CheatSettings::cheatShortcuts)
        .Field("menuItemSizeInInch", &CheatSettings::menuItemSizeInInch)
        .Field("menuItemPosInInch", &CheatSettings::menuItemPosInInch);
}

const std::vector<std::shared_ptr<const CheatInfo>>& CheatSettings::CheatInfos() {
    if (!Global<Cheats>()._cheatInfos) Setup();
    return CheatList();
}

void CheatSettings::ProcessType(const DeclaredType& type) {
    std::ranges::move(CheatInfo::GetCheatInfos(type), std::back_inserter(CheatList()));
}

bool CheatSettings::FilterAssemblyOut(const AssemblyInfo& assembly) {
    return AssemblyScanner::OnlyProject(assembly);
}

// The result points into cheatShortcuts, so it is valid only until that vector changes.
const CheatShortcut* CheatSettings::GetCheatShortcutForMethod(std::string_view methodName) const {
    const auto row = std::ranges::find(cheatShortcuts, methodName, &CheatShortcut::name);
    return row == cheatShortcuts.end() ? nullptr : &*row;
}

void CheatSettings::Setup() {
    // With the list in place, a CheatInfos call made during the scan doesn't enter Setup again.
    CheatList();
    // The scan runs at once, so the list is whole when it returns.
    AssemblyScanner::Scan(ReportDuplicates);
}

}  // namespace Kvo
