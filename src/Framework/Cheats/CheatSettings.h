#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Core/AssetSingleton.h"

namespace Kvo {

/// A key that runs the cheat of that name.
struct CheatShortcut {
    static void Describe(Schema<CheatShortcut>& schema);

    std::string Label() const;

    Key key = Key::None;
    std::string name;
};

/// A cheat as the menu offers it.
struct CheatInfo {
    /// The text of its button, which may change with the state of the game.
    std::string GetContent() const;

    const CheatMethod* method = nullptr;
    std::string (*GetContentMethod)() = nullptr;
    std::optional<CheatShortcut> cheatShortcut;
    std::string shortcut;  // rich text to go behind the label
    std::string label;
    CheatCategory category = CheatCategory::Global;
    bool autoCloseMenu = false;
};

/// The cheats' keys, and the measures of their menu.
class CheatSettings : public AssetSingleton<CheatSettings> {
public:
    static void Describe(Schema<CheatSettings>& schema);

    /// Every declared cheat. The first call reports those that share a name.
    static const std::vector<CheatInfo>& CheatInfos();

    std::optional<CheatShortcut> GetCheatShortcutForMethod(std::string_view methodName) const;

    std::vector<CheatShortcut> cheatShortcuts;
    Vector2 menuItemSizeInInch{3, 1};
    Vector2 menuItemPosInInch{150, 0};  // used as pixels

private:
    static std::vector<CheatInfo> Setup();
};

}  // namespace Kvo
