/*
 * Asks SDL which system the program runs on and which folders it can use, and queues web and mail
 * addresses that are to be opened.
 */
#include "Engine/Platform/Device.h"

#include <SDL.h>

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

std::filesystem::path TakePath(char* allocated) {
    const std::unique_ptr<char, void (*)(void*)> owned(allocated, SDL_free);
    // The text is copied into the path before `owned` hands it back to SDL's allocator; null
    // becomes an empty path.
    return owned ? owned.get() : "";
}

}  // namespace

Device& Device::Get() {
    return Global<Device>();
}

RuntimePlatform Device::Platform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Windows") return RuntimePlatform::Windows;
    if (name == "Mac OS X") return RuntimePlatform::MacOS;
    if (name == "Android") return RuntimePlatform::Android;
    if (name == "iOS") return RuntimePlatform::IOS;
    // A name not listed above counts as Linux too.
    return RuntimePlatform::Linux;
}

void Device::OpenAddress(std::string address) {
    // The system's opener would as readily take a local file or an option.
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:")) {
        // The address is only queued here; nothing is opened yet.
        addressesToOpen.push_back(std::move(address));
    } else {
        Log::Warning("'{}' is no web address, so it was not opened", address);
    }
}

std::filesystem::path ProgramFolder() {
    return TakePath(SDL_GetBasePath());
}

std::filesystem::path UserDataFolder(const std::string& program) {
    std::filesystem::path folder = TakePath(SDL_GetPrefPath("", program.c_str()));
    // The caller still gets the empty path and has to check for it.
    if (folder.empty()) Log::Error("{}; progress will not be saved", SDL_GetError());
    return folder;
}

}  // namespace Engine
