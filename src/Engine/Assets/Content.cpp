/*
 * Finds files below the data folders by content path and extension, and reads them as text or
 * YAML. Locate tries the folders in order, and the other lookups of a single file rest on it. List
 * supplies the names from which an error message suggests the nearest.
 */
#include "Engine/Assets/Content.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "Engine/Core/Names.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

bool StaysInside(std::string_view path) {
    // Joining a path with a leading slash to a folder would discard the folder. Two dots count
    // only as a whole part: "a..b" passes, "a/../b" doesn't.
    return !path.starts_with('/') && std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace

std::optional<fs::path> Content::Locate(std::string_view path, std::string_view extension) const {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : folders) {
        fs::path file = folder / fmt::format("{}{}", path, extension);
        // A file that can't be examined counts as absent, and the search goes on in the next
        // folder.
        if (std::error_code error; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
    if (!StaysInside(folder)) return {};
    // The set sorts the paths and merges those that occur in several folders.
    std::set<std::string> paths;
    for (const fs::path& root : folders) {
        // With an error code, a data folder that lacks this subfolder yields an empty iteration
        // instead of an exception.
        std::error_code error;
        for (const auto& file : fs::recursive_directory_iterator(root / folder, error)) {
            if (std::error_code unreadable; !file.is_regular_file(unreadable)) continue;
            const std::string path = file.path().lexically_relative(root).generic_string();
            // Searches behind the last slash, or from the start if there is none, so dots in
            // folder names don't count. "Popups/Dialog.template.yaml" has the extension
            // ".template.yaml" and isn't listed for ".yaml".
            const auto dot = path.find('.', path.rfind('/') + 1);
            if (dot != std::string::npos && path.substr(dot) == extension) paths.insert(path.substr(0, dot));
        }
    }
    return {paths.begin(), paths.end()};
}

std::string Content::ReadText(std::string_view path, std::string_view extension) const {
    const auto file = Locate(path, extension);
    if (!file) throw ContentError(UnknownName(fmt::format("{} file", extension), path, List("", extension)));
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}{}: can't be read", path, extension));
    return (std::ostringstream() << stream.rdbuf()).str();
}

DataNode Content::ReadYaml(std::string_view path, std::string_view extension) const {
    return DataNode::Parse(ReadText(path, extension), fmt::format("{}{}", path, extension));
}

void Content::Require(const DataNode& reference, std::string_view kind, std::string_view extension) const {
    if (!Locate(reference.Text(), extension))
        reference.Fail(UnknownName(kind, reference.Text(), List("", extension)));
}

}  // namespace Engine
