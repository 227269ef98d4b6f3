/*
 * Saves values, restarts the preferences, and checks what comes back, also after a kill, a damaged
 * file or a folder that can't be written. Restart stands for a new launch, so what is read after
 * it comes from the file and not from memory. Warnings and errors are taken and compared as whole
 * lists, which shows that each problem is reported once.
 */
#include <csignal>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Platform/Preferences.h"
#include "Support/EngineTest.h"
#include "Support/Tools.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace Preferences;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public EngineTest {
protected:
    const fs::path folder = scratch / "saves";
    const std::string file = folder / "preferences.db";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossLaunches) {
    // The length is given because the zero byte would otherwise end the string; the last letter
    // takes two bytes, which makes six.
    const std::string awkward("12\0'é", 6);
    SetInt("int", -7);
    SetFloat("whole", 3);
    SetString("digits", "12");
    SetString(awkward, awkward);
    SetString("empty", "");
    SetInt("gone", 1);
    Flush();
    Delete("gone");
    Restart();

    EXPECT_EQ(GetInt("int"), -7);
    EXPECT_EQ(GetFloat("whole"), 3);
    EXPECT_EQ(GetString("digits"), "12");
    EXPECT_EQ(GetString(awkward), awkward);
    EXPECT_EQ(GetString("empty", "fallback"), "");
    // A string of digits is still a string, so asking for an int gives the fallback.
    EXPECT_EQ(GetInt("digits", 5), 5);
    EXPECT_FALSE(HasKey("gone"));

    DeleteAll();
    Restart();
    EXPECT_FALSE(HasKey("int"));
}

TEST_F(PreferencesTest, AKillInMidWriteLosesNoFlushedValue) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        for (int count = 1;; ++count) {
            SetString(std::to_string(count), std::string(3000, 'x'));
            SetInt("count", count);
            Flush();
            // The count is sent only after its flush, so whatever number the parent reads is known
            // to be saved.
            if (write(channel[1], &count, sizeof count) < 0) _exit(1);
        }
    }
    // While the parent held its own writing end open, read would never report the end and the loop
    // below would hang.
    close(channel[1]);
    int flushed = 0;
    while (read(channel[0], &flushed, sizeof flushed) > 0) {
        // Reading goes on after the kill, to drain the counts still in the pipe.
        if (flushed == 400) kill(writer, SIGKILL);
    }
    close(channel[0]);
    waitpid(writer, nullptr, 0);

    ASSERT_GE(flushed, 400);
    const int count = GetInt("count");
    // The kill may fall between a flush and its message, so one more may have been saved than was
    // told.
    EXPECT_GE(count, flushed);
    for (int i = 1; i <= count; ++i) ASSERT_EQ(GetString(std::to_string(i)).size(), 3000u) << i;
    // The string is set before the count, so finding it without its count would mean that half a
    // flush was saved.
    EXPECT_FALSE(HasKey(std::to_string(count + 1)));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    for (int i = 0; i < 100; ++i) SetString(std::to_string(i), std::string(200, 'x'));
    Restart();
    fs::resize_file(file, fs::file_size(file) / 2);
    const std::string truncated = Contents(file);
    EXPECT_FALSE(HasKey("1"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("preferences.db.damaged-1")));

    Restart();
    std::ofstream(file) << "this is not a database";
    // The log beside the database has to move with it under the same number, or the fresh database
    // would meet a stale log.
    std::ofstream(file + "-wal") << "nor this its log";
    SetInt("fresh", 1);
    Restart();

    EXPECT_EQ(GetInt("fresh"), 1);
    EXPECT_EQ(Contents(file + ".damaged-1"), truncated);
    EXPECT_EQ(Contents(file + ".damaged-2"), "this is not a database");
    EXPECT_EQ(Contents(file + ".damaged-2-wal"), "nor this its log");
}

TEST_F(PreferencesTest, AnUnwritableFolderIsReportedOnceAndTheGamePlaysOn) {
    // A plain file under the folder's name keeps the folder from being created, even for root.
    std::ofstream(folder) << "a file where the folder should be";
    for (int score : {1, 2}) {
        SetInt("score", score);
        Flush();
    }
    EXPECT_EQ(GetInt("score"), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("progress will not be saved")));
}

TEST_F(PreferencesTest, AReadOnlyFolderStillGivesItsProgress) {
    SetInt("score", 9);
    Restart();
    // The user switched to below must still be able to pass through the scratch folder to reach
    // the file.
    fs::permissions(scratch, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);

    const uid_t user = geteuid();
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(seteuid(user == 0 ? nobody : user), 0);  // root may write anywhere
    EXPECT_EQ(GetInt("score"), 9);
    // Only the owner or root may change the permissions back, so the user is restored first.
    ASSERT_EQ(seteuid(user), 0);

    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("progress will not be saved")));
}

}  // namespace
}  // namespace Engine
