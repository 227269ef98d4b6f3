/*
 * Gives recipes their way to files: claiming outputs, reporting faults by source and line, and
 * reading or writing whole files, with an exception when that fails.
 */
#include "Job.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace Cook {

SourceError::SourceError(const Path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, message)) {}

Path Job::Output(const Path& relative) {
    // The claim is what later protects the file from being removed as a leftover.
    outputs.push_back(relative.generic_string());
    const Path file = destination / relative;
    std::filesystem::create_directories(file.parent_path());
    return file;
}

void Job::Fail(int line, std::string_view message) const {
    throw SourceError(source, line, message);
}

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("can't read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Without the flush, a full disk might only show when the stream closes, where the error would
    // be lost.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("can't write " + file.string());
}

}  // namespace Cook
