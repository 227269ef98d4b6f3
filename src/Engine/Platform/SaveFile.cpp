/*
 * Stores the values in an SQLite table with one row per key. Failed SQLite calls go through Check,
 * which throws a SaveError and decides whether the contents are to blame. Opening checks the file
 * before its table is used; Read then copies the table into a map, and Write applies a set of
 * changed keys to it in one transaction. SetAside works on file names alone, so the file must be
 * closed by then.
 */
#include "Engine/Platform/SaveFile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Engine {
namespace fs = std::filesystem;
namespace {

constexpr int busyTimeoutMs = 250;  // for a second copy of the game to finish its write

// A step reports success as a row or as done, so both pass here along with the plain OK.
void Check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // A plain error means that our SQL doesn't fit the file's tables.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw SaveError(sqlite3_errstr(status), damaged);
}

void Check(const std::error_code& error) {
    if (error) throw SaveError(error.message(), false);
}

void Execute(sqlite3* database, const char* sql) {
    Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

// A prepared statement, finalized at the end of its scope. That has to come before the database is
// closed, since sqlite3_close refuses while a statement is left.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        Check(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int place, int value) { Check(sqlite3_bind_int(handle, place, value)); }
    void Bind(int place, float value) { Check(sqlite3_bind_double(handle, place, value)); }
    void Bind(int place, const std::string& value) {
        // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the string must
        // stay alive and unchanged until the statement has run.
        Check(sqlite3_bind_text(handle, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
    }

    /// Runs to the next row, if there is one.
    bool Step() {
        const int status = sqlite3_step(handle);
        Check(status);
        return status == SQLITE_ROW;
    }

    std::string Text(int column) const {
        // Taking the length from SQLite keeps text with zero bytes whole. An empty value comes as
        // a null pointer with length 0, which makes an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return {bytes, bytes + sqlite3_column_bytes(handle, column)};
    }

    // The value column is declared without a type, so SQLite keeps each value in the kind it was
    // bound as: a float of 1 comes back as a float, not as an int.
    SaveFile::Value Value(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
            case SQLITE_NULL: return NAN;  // which is how SQLite stores one
            default: return Text(column);
        }
    }

private:
    sqlite3_stmt* handle = nullptr;
};

// Every byte is escaped, so that a "?", "#" or "%" in the path isn't read as part of the URI's
// syntax. The path "a?" becomes "file:%61%3F".
std::string FileUri(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string()) uri += fmt::format("%{:02X}", byte);
    return uri;
}

}  // namespace

SaveFile::SaveFile(const fs::path& file, Access access) : database(nullptr, sqlite3_close) {
    const bool writing = access == Access::ReadWrite;
    std::error_code error;
    if (writing) fs::create_directories(file.parent_path(), error);
    Check(error);

    // Even a reader makes a write-ahead log if there is none, unless the file is declared immutable.
    const bool logged = fs::exists(file.string() + "-wal", error);
    // An immutable database is read without its log, so changes still waiting there would be
    // missed. Hence it is declared so only when no log exists.
    const std::string uri = FileUri(file) + (writing || logged ? "" : "?immutable=1");
    const int flags = writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it gets its owner before the
    // check can throw.
    database.reset(opened);
    Check(status);
    sqlite3_busy_timeout(opened, busyTimeoutMs);

    // Until the file has proved sound, closing it must not fold the log into it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A sound file gives the single row "ok", a faulty one descriptions of its faults. Those are
    // thrown as corruption, which marks the error as damage.
    if (Statement check(opened, "PRAGMA quick_check"); !check.Step() || check.Text(0) != "ok") {
        Check(SQLITE_CORRUPT);
    }
    if (!writing) return;
    // With a write-ahead log, NORMAL syncs at checkpoints and not at each commit. A commit
    // outlives the process, but a power cut may undo the latest ones.
    Execute(opened,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

fs::path SaveFile::SetAside(const fs::path& file) {
    // The main file goes last: a journal left without it would be discarded.
    constexpr std::array suffixes{"-wal", "-shm", ""};
    std::error_code error;
    // The three files share one number, so that the journals still match their database. If only
    // "damaged-1-wal" is taken, all three move on to number 2.
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", file.string(), number);
        const auto taken = [&](const char* suffix) { return fs::exists(aside + suffix, error); };
        if (std::ranges::any_of(suffixes, taken)) continue;

        for (const char* suffix : suffixes) {
            if (fs::exists(file.string() + suffix, error))
                fs::rename(file.string() + suffix, aside + suffix, error);
            Check(error);
        }
        return aside;
    }
}

SaveFile::Values SaveFile::Read() const {
    Values values;
    for (Statement rows(database.get(), "SELECT key, value FROM preferences"); rows.Step();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

void SaveFile::Write(const std::set<std::string>& keys, const Values& values) {
    // IMMEDIATE takes the write lock at once, so waiting for another copy of the game happens here
    // and not halfway through. If it fails, there is nothing to roll back yet.
    Execute(database.get(), "BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            const bool kept = found != values.end();
            Statement change(database.get(), kept ? "REPLACE INTO preferences VALUES(?, ?)"
                                                  : "DELETE FROM preferences WHERE key = ?");
            change.Bind(1, key);
            if (kept) std::visit([&](const auto& value) { change.Bind(2, value); }, found->second);
            change.Step();
        }
        Execute(database.get(), "COMMIT");
    } catch (const SaveError&) {
        // The result is ignored: SQLite may have rolled back by itself, and the first error is the
        // one to pass on.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Engine
