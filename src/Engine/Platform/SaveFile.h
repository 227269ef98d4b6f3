#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

class SaveError : public std::runtime_error {
public:
    SaveError(const std::string& message, bool damaged) : runtime_error(message), damaged(damaged) {}

    bool damaged;  // the file's contents are at fault, rather than the place where it lies
};

/// The database behind the preferences. Whatever goes wrong with it is thrown as a SaveError.
class SaveFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    enum class Access { ReadOnly, ReadWrite };

    /// Opens the file and checks it. For writing, a missing one is made, and its folder too.
    SaveFile(const std::filesystem::path& file, Access access);

    /// Renames a closed file and its journals to a name that none has had, and returns that.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    Values Read() const;

    /// In one transaction, stores those of `keys` that have a value and deletes the others.
    void Write(const std::set<std::string>& keys, const Values& values);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace Engine
