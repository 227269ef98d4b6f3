#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Cook {

using Path = std::filesystem::path;

/// A fault in a source. Its text begins with the file and the line.
struct SourceError : std::runtime_error {
    SourceError(const Path& file, int line, std::string_view message);
};

/// One source to cook. Jobs run side by side, so a recipe touches only what its job gives it.
struct Job {
    /// Claims a file of the cooked folder, such as "Art/Ui.png", and gives the place to write it to.
    Path Output(const Path& relative);

    /// The same, for the file that is named after the source.
    Path OutputAs(std::string_view extension) { return Output(Path(name).replace_extension(extension)); }

    [[noreturn]] void Fail(int line, std::string_view message) const;

    Path source;
    Path name;                 // the source, relative to the content folder
    std::vector<Path> shared;  // the recipe's shared files that apply to it, the outermost first
    Path destination;
    std::vector<std::string> outputs;
};

std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view bytes);

}  // namespace Cook
