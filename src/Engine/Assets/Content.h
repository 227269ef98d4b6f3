#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/DataNode.h"

namespace Engine {

/// The cooked files. A content path, such as "Popups/Dialog", is relative to the data folder and has
/// no extension: that follows from what is asked for. No path leads outside the data.
class Content {
public:
    static constexpr std::string_view sceneExtension = ".scene.yaml";
    static constexpr std::string_view templateExtension = ".template.yaml";
    static constexpr std::string_view assetExtension = ".yaml";

    /// Where two folders have the same file, the earlier one's counts.
    void SetFolders(std::vector<std::filesystem::path> dataFolders) { folders = std::move(dataFolders); }

    std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension) const;

    /// The sorted paths of all files at or below `folder` whose whole extension, from the first dot of
    /// the name, is the one given.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// Both throw a ContentError if the file is missing, naming the nearest one that exists.
    std::string ReadText(std::string_view path, std::string_view extension) const;
    DataNode ReadYaml(std::string_view path, std::string_view extension) const;

    /// Throws, blaming the place where `reference` was written, unless that names an existing file.
    void Require(const DataNode& reference, std::string_view kind, std::string_view extension) const;

private:
    std::vector<std::filesystem::path> folders;
};

}  // namespace Engine
