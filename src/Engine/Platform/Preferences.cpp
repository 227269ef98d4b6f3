/*
 * Keeps the preferences in one Store, which reads the whole file when it is made and answers from
 * memory after that. Setters change the map and note the key in `changed`; a flush hands both to
 * the SaveFile. With no save folder, or a file that can't be opened for writing, changes last only
 * as long as the Store.
 */
#include "Engine/Platform/Preferences.h"

#include <optional>
#include <utility>

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/SaveFile.h"
#include "Engine/Runtime.h"

namespace Engine::Preferences {
namespace {

/// Every value is held in memory, so the game plays on whatever becomes of the file.
class Store {
public:
    Store() {
        if (Application::Options().saveFolder.empty()) return;
        try {
            OpenOrStartAfresh();
        } catch (const SaveError& error) {
            Log::Error("Can't write to {} ({}); progress will not be saved", path.string(), error.what());
            // The player still gets the values saved earlier, while `file` stays empty and so
            // turns each flush into nothing.
            ReadWhatIsThere();
        }
    }
    ~Store() { Flush(); }

    void Flush() {
        if (!file || changed.empty()) return;
        try {
            file->Write(changed, values);
            // Reached only if the write succeeded. After a failure the keys stay noted, and the
            // next flush tries them again together with newer ones.
            changed.clear();
            failing = false;
        } catch (const SaveError& error) {
            // Only the first of several failures in a row is logged; a success resets the flag.
            if (!std::exchange(failing, true))
                Log::Error("Can't write to {} ({})", path.string(), error.what());
        }
    }

    SaveFile::Values values;
    std::set<std::string> changed;

private:
    void OpenOrStartAfresh() {
        try {
            Open();
        } catch (const SaveError& error) {
            // A file that merely can't be reached is left where it lies, and the constructor deals
            // with the error.
            if (!error.damaged) throw;
            const std::filesystem::path aside = SaveFile::SetAside(path);
            Log::Warning("The saved game is damaged ({}); starting afresh. It was kept as {}", error.what(),
                         aside.string());
            Open();
        }
    }

    void Open() {
        // Both members are set only after the read has succeeded. If it throws, `opened` is closed
        // on the way out, before SetAside renames the file.
        SaveFile opened(path, SaveFile::Access::ReadWrite);
        values = opened.Read();
        file = std::move(opened);
    }

    void ReadWhatIsThere() {
        try {
            values = SaveFile(path, SaveFile::Access::ReadOnly).Read();
        } catch (const SaveError& error) {
            Log::Info("No saved game could be read ({})", error.what());
        }
    }

    const std::filesystem::path path = Application::Options().saveFolder / "preferences.db";
    std::optional<SaveFile> file;
    bool failing = false;  // and the log has said so
};

template <class T>
T Get(std::string_view key, T fallback) {
    const SaveFile::Values& values = Global<Store>().values;
    const auto found = values.find(key);
    // Nothing is converted: 3 stored as an int and asked for as a float gives the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, SaveFile::Value value) {
    Global<Store>().values.insert_or_assign(std::string(key), std::move(value));
    Global<Store>().changed.emplace(key);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return Global<Store>().values.contains(key);
}

void Delete(std::string_view key) {
    Store& store = Global<Store>();
    // A noted key without a value makes the next write delete its row.
    if (store.values.erase(std::string(key))) store.changed.emplace(key);
}

void DeleteAll() {
    Store& store = Global<Store>();
    // The keys must be noted before the map is emptied, or their rows would stay in the file and
    // be back at the next start.
    for (const auto& [key, value] : store.values) store.changed.insert(key);
    store.values.clear();
}

void Flush() {
    Global<Store>().Flush();
}

}  // namespace Engine::Preferences
