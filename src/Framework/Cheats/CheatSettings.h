#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/Input.h"
#include "Framework/AssemblyScanner/Assembly.h"
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Core/AssetSingleton.h"

namespace Kvo {

struct CheatInfo;

/// A key that runs the cheat of that name.
struct CheatShortcut {
    static void Describe(Schema<CheatShortcut>& schema);

    std::string Label() const;

    Key key = Key::None;
    std::string name;

    /// Bound to the row when the cheats are found; no design data.
    mutable std::weak_ptr<const CheatInfo> cheatInfo;
};

/// A cheat as the menu offers it.
struct CheatInfo {
    CheatInfo(const StaticMethod& method, const CheatFunctionAttribute& attribute);

    /// The cheats of one type, in the order declared; empty if it has none.
    static std::vector<std::shared_ptr<const CheatInfo>> GetCheatInfos(const DeclaredType& type);

    /// The text of its button, which may change with the state of the game.
    std::string GetContent() const;

    const StaticMethod* method = nullptr;
    std::string (*GetContentMethod)() = nullptr;
    const CheatShortcut* cheatShortcut = nullptr;  // a row of the settings asset, which outlives the cheats
    std::string shortcut;                          // rich text to go behind the label
    std::string label;
    std::string content;
    CheatCategory category = CheatCategory::Global;
    bool autoCloseMenu = false;
};

/// The cheats' keys, and the measures of their menu.
class CheatSettings : public AssetSingleton<CheatSettings> {
public:
    static void Describe(Schema<CheatSettings>& schema);

    /// Every cheat of the game, in the order found. The first call finds them, and reports those that
    /// share a name.
    static const std::vector<std::shared_ptr<const CheatInfo>>& CheatInfos();

    /// Gathers the cheats of each type of the game's own assemblies.
    static void ProcessType(const DeclaredType& type);
    static bool FilterAssemblyOut(const AssemblyInfo& assembly);

    /// The first row for the method; none if it has none.
    const CheatShortcut* GetCheatShortcutForMethod(std::string_view methodName) const;

    std::vector<CheatShortcut> cheatShortcuts;
    Vector2 menuItemSizeInInch{3, 1};
    Vector2 menuItemPosInInch{150, 0};  // used as pixels

private:
    static void Setup();
};

}  // namespace Kvo
