/*
 * Checks which instance answers for each kind of singleton and how long it lives: bound to a
 * scene, persistent, made on demand, or loaded from an asset. The tests load and unload scenes or
 * restart the engine, then ask Instance() again. The format of a KvoMono log line is checked here
 * too.
 */
#include "Framework/Core/AssetSingleton.h"
#include "Framework/Core/Singleton.h"
#include "Support/EngineTest.h"

namespace Kvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Tower : Singleton<Tower> {};
struct Radio : PersistentSingleton<Radio> {};

// Asks for its own instance while it is being destroyed, which shows whether that makes a new one.
struct Porter : AutoSingleton<Porter> {
    void OnDestroy() override { Log::Info("{}", Instance() ? "found" : "none"); }
};

struct Timetable : AssetSingleton<Timetable> {
    // The folder and the class name together give the path, Parameters/Timetable.
    static constexpr ScriptableSingletonFolderAttribute storedIn{"Parameters"};
};

// Registered classes can be named in scene and asset text. Porter appears in neither and is left
// out.
ENGINE_REGISTER(Tower);
ENGINE_REGISTER(Radio);
ENGINE_REGISTER(Timetable);

class Singletons : public EngineTest {};

TEST_F(Singletons, TheNewestSceneSingletonWinsAndTheFirstPersistentOne) {
    EXPECT_FALSE(Tower::Instance());
    const Ref<Scene> first = LoadScene("[{ name: Old, Tower: {} }, { name: OldRadio, Radio: {} }]");
    LoadScene("[{ name: New, Tower: {} }, { name: NewRadio, Radio: {} }]");
    // The one error is about Tower; the second Radio gives way without a word.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("existing at Test1:/Old ... overriding it with Test2:/New")));
    Scenes::UnloadAsync(first);
    Step();
    EXPECT_EQ(Tower::Instance()->Name(), "New");
    EXPECT_EQ(Radio::Instance()->Name(), "OldRadio");
    EXPECT_FALSE(FindObject("NewRadio"));
}

TEST_F(Singletons, OneMadeOnDemandOutlivesScenesAndIsNotMadeAgainAtQuit) {
    const Ref<Scene> scene = LoadScene("");
    const Ref<Porter> porter = Porter::Instance();
    Scenes::UnloadAsync(scene);
    Step();
    EXPECT_EQ(Porter::Instance(), porter);
    // Clears the log, so that the only line left is the one Porter writes when the restart
    // destroys it.
    TakeInfos();
    Restart();
    EXPECT_THAT(TakeInfos(), ElementsAre("none"));
}

TEST_F(Singletons, ASearchThatFindsTwoFindsNeither) {
    LoadScene("[{ name: A, Tower: {} }, { name: B, Tower: {} }]");
    // Loading B after A has already logged that B overrides A.
    TakeErrors();
    // Search gives nothing when it finds two, while Instance() still answers with the newest.
    EXPECT_FALSE(Tower::Search());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there should never be more than 1 singleton!")));
    EXPECT_EQ(Tower::Instance()->Name(), "B");
}

TEST_F(Singletons, ALogLineBeginsWithTheLocalTimeInGrey) {
    KvoMono::Log("boarding", LogType::Warning);
    // The whole line must match, but only the shape of the time is checked: month, day, year, then
    // a clock with milliseconds and AM or PM.
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(testing::MatchesRegex(
                    "<color=#808080FF>[01][0-9]/[0-3][0-9]/2[0-9]{3} [01][0-9]:[0-5][0-9]:[0-5][0-9]"
                    "\\.[0-9]{3} [AP]M</color> boarding")));
}

TEST_F(Singletons, AMissingAssetIsTriedAgain) {
    // The failure is not remembered: once the file exists, the next call loads it.
    EXPECT_FALSE(Timetable::Instance());
    EXPECT_THAT(TakeWarnings(), ElementsAre("Can't load singleton at Parameters/Timetable"));
    Write("Parameters/Timetable.yaml", "type: Timetable");
    EXPECT_TRUE(Timetable::Instance());
}

}  // namespace
}  // namespace Kvo
