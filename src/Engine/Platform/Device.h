#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Platform/SystemLanguage.h"

namespace Engine {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IOS };

/// The machine as the game sees it. Only a window fills in the facts and acts on the requests, so tests
/// and playtests see the same machine everywhere, and open nothing.
struct Device {
    static Device& Get();
    static RuntimePlatform Platform();

    /// Asks for a web or mail address to be opened outside the game. Any other kind is logged and refused.
    void OpenAddress(std::string address);

    SystemLanguage language = SystemLanguage::English;
    std::string model;           // the system's name, where a window has told it
    std::string graphicsDevice;  // the graphics card's name, where a window has told it
    bool touchSupported = false;

    bool keepAwake = false;  // otherwise the screen sleeps as the system's settings say
    std::vector<std::string> addressesToOpen;
};

/// Where the running program lies.
std::filesystem::path ProgramFolder();

/// The program's own folder among the user's data. None, with an error logged, if it can't be made.
std::filesystem::path UserDataFolder(const std::string& program);

}  // namespace Engine
