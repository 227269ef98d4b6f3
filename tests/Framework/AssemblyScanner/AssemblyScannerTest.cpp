/*
 * Checks which processors the assembly scanner runs, on which types and in what order, and how it
 * copes with failures. Processors come from Register or from static methods that a type declares
 * with an attribute, and both write into the list behind Seen. The fixture loads a small assembly,
 * Game.Test, whose two types make the expected results short. Several tests begin with an empty
 * Scan, which uses up the first scan and the declared processors that run in it.
 */
#include <stdexcept>

#include "Framework/AssemblyScanner/AssemblyScanner.h"
#include "Support/EngineTest.h"
#include "Support/LoadedAssembly.h"

namespace Kvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The list outlives each test, so the fixture's constructor has to empty it.
std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
}

// A filter answers whether to skip an assembly, so true for all others leaves just Game.Test.
bool AllButTheTests(const AssemblyInfo& assembly) {
    return assembly.name != "Game.Test";
}

/// Records the types it is handed.
TypeProcessor<> Recorder(std::string tag) {
    // The tag is captured by value because the processor is run later, when the argument is gone.
    return {"Recorder", tag, [tag](const DeclaredType& type) { Seen().push_back(tag + ":" + type.name); }};
}

class AssemblyScanning : public Engine::EngineTest {
protected:
    AssemblyScanning() { Seen().clear(); }

    // The last of the program's assemblies while the test runs.
    LoadedAssembly tests{{"Game.Test", {DeclaredType("First"), DeclaredType("Second")}}};
};

TEST_F(AssemblyScanning, ATypeDeclaresProcessorsThatRunInTheFirstScanOnlyWithTheFilterItNames) {
    using Attribute = AssemblyScanner::ProcessTypeAttribute;
    const auto filtered = [](const DeclaredType& type) { Seen().push_back("filtered:" + type.name); };
    // This one is handed the types of all assemblies, so it records just two of them to keep the
    // expected list independent of the rest.
    const auto unfiltered = [](const DeclaredType& type) {
        if (type.name == "TimeScale" || type.name == "Second") Seen().push_back("unfiltered:" + type.name);
    };
    const auto misfit = [](int) { Seen().push_back("misfit"); };
    // The plus signs turn the lambdas into plain function pointers. Filtered names a method of the
    // same type as its filter. Misfit takes an int instead of a type and must not be called.
    // Unfiltered names a filter that does not exist and therefore runs on everything.
    LoadedAssembly declaring{
        {"Game.Test.Processors",
         {DeclaredType(
             "Processors",
             {StaticMethod::Of("Filtered", +filtered, {Attribute{.assemblyFilterName = "AllButTheTests"}}),
              StaticMethod::Of("AllButTheTests", &AllButTheTests, {}),
              StaticMethod::Of("Misfit", +misfit, {Attribute{}}),
              StaticMethod::Of("Unfiltered", +unfiltered,
                               {Attribute{.assemblyFilterName = "NoSuchMethod"}})})}}};

    AssemblyScanner::Register(Recorder("early"), AllButTheTests);
    AssemblyScanner::Scan();
    // The registered processor finishes before the declared ones begin. Those go assembly by
    // assembly, and within one assembly each processor takes all the types before the next has its
    // turn: filtered sees First and Second before unfiltered comes to Second.
    EXPECT_THAT(Seen(), ElementsAre("early:First", "early:Second", "unfiltered:TimeScale", "filtered:First",
                                    "filtered:Second", "unfiltered:Second"));

    Seen().clear();
    AssemblyScanner::Scan();
    EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(AssemblyScanning, ARegistrationRunsInTheNextScanOnly) {
    AssemblyScanner::Scan();
    AssemblyScanner::Register(Recorder("late"), AllButTheTests);
    // The starting value 0 is kept in a std::any and handed to the processor by reference for each
    // type, so the count carries over: First1, then Second2. It must hold an int, or the any_cast
    // throws.
    AssemblyScanner::Register({"Recorder", "withData",
                               [](const DeclaredType& type, std::any& count) {
                                   Seen().push_back(type.name + std::to_string(++std::any_cast<int&>(count)));
                               }},
                              0, AllButTheTests);
    AssemblyScanner::Scan();
    // A repeated scan would add four more entries if registrations were kept.
    AssemblyScanner::Scan();
    EXPECT_THAT(Seen(), ElementsAre("late:First", "late:Second", "First1", "Second2"));
}

TEST_F(AssemblyScanning, AProcessorThatThrowsOnOneTypeIsReportedAndTheScanGoesOn) {
    AssemblyScanner::Scan();
    AssemblyScanner::Register({"Picky", "Process",
                               [](const DeclaredType& type) {
                                   if (type.name == "First") throw std::runtime_error("not that one");
                                   Seen().push_back(type.name);
                               }},
                              AllButTheTests);
    AssemblyScanner::Scan();
    EXPECT_THAT(Seen(), ElementsAre("Second"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Process method Picky.Process on type First:\nnot that one"));
}

TEST_F(AssemblyScanning, AFilterThatFailsSkipsItsAssemblyOrEndsTheScanWithoutBlockingTheNext) {
    AssemblyScanner::Scan();
    // The kind of exception matters: a logic_error is logged and skips that assembly, while a
    // runtime_error leaves Scan altogether. Game.Scripts is the one assembly let through, so an
    // entry can come from nowhere else.
    const auto failing = [](const AssemblyInfo& assembly) {
        if (assembly.name == "Game.Framework") throw std::logic_error("not now");
        if (assembly.name == "Game.Scripts") return false;
        if (assembly.name == "Game.Test") throw std::runtime_error("never");
        return true;
    };
    AssemblyScanner::Register({"Recorder", "Types", [](const DeclaredType&) { Seen().push_back("type"); }},
                              failing);
    EXPECT_THROW(AssemblyScanner::Scan(), std::runtime_error);
    EXPECT_THAT(TakeErrors(), ElementsAre("Assembly Game.Framework", "not now"));
    EXPECT_THAT(Seen(), testing::Contains("type"));  // the game's scripts, between the two

    bool done = false;
    // The scan that threw must not leave the scanner marked as busy, or this one would be refused
    // and its callback held back.
    AssemblyScanner::Scan([&] { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(AssemblyScanning, AScanWithinAScanIsRefusedAndItsCallbackWaitsForTheEnd) {
    AssemblyScanner::Scan();
    AssemblyScanner::Register({"Recorder", "Nested",
                               [](const DeclaredType& type) {
                                   // Asks for the inner scan once, on the first of the two types.
                                   if (type.name != "First") return;
                                   AssemblyScanner::Scan([] { Seen().push_back("done"); });
                                   Seen().push_back("still scanning");
                               }},
                              AllButTheTests);
    AssemblyScanner::Scan([] { Seen().push_back("outer done"); });
    // The inner call returns at once, so its processor goes on first. Callbacks then run in the
    // order in which they were handed in, the outer one before the inner.
    EXPECT_THAT(Seen(), ElementsAre("still scanning", "outer done", "done"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Already scanning"));
}

TEST_F(AssemblyScanning, EachLayerDeclaresIntoItsOwnAssembly) {
    // The assembly has to be among the loaded ones, since the result of the search is used without
    // a check.
    const auto declares = [](std::string_view assembly, std::string_view type) {
        const auto& layer = *std::ranges::find(LoadedAssemblies(), assembly, &AssemblyInfo::name);
        return std::ranges::find(layer.types, type, &DeclaredType::name) != layer.types.end();
    };
    EXPECT_EQ(LoadedAssemblies()[0].name, "Engine");
    EXPECT_TRUE(declares("Game.Framework", "TimeScale"));
    EXPECT_TRUE(declares("Game.Scripts", "LevelScheduler"));
    EXPECT_FALSE(declares("Game.Scripts", "TimeScale"));
}

TEST_F(AssemblyScanning, TheReadyMadeFiltersKeepTheGameAndTheEngine) {
    // Both filters answer true for an assembly to be skipped, so the pairs read as skipped by
    // OnlyProject and skipped by OnlyProjectAndEngine.
    const auto skips = [](const std::string& name) {
        const AssemblyInfo assembly{name};
        return std::pair(AssemblyScanner::OnlyProject(assembly),
                         AssemblyScanner::OnlyProjectAndEngine(assembly));
    };
    EXPECT_EQ(skips("Game.Scripts"), std::pair(false, false));
    EXPECT_EQ(skips("Engine"), std::pair(true, false));
    EXPECT_EQ(skips("Tools"), std::pair(true, true));
}

}  // namespace
}  // namespace Kvo
