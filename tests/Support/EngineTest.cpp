/*
 * Runs an engine over a scratch folder and feeds it files, frames and player input. The
 * constructor sets up the log listener and the options before it launches the runtime, and the
 * destructor quits before it looks at the errors. Input goes into the engine's queue, and frames
 * are stepped until the queue is empty.
 */
#include "Support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "Engine/Core/Global.h"
#include "Engine/Input/InputQueue.h"
#include "Framework/Core/AssetSingleton.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

// mkdtemp replaces the six X in place and returns a pointer into `pattern`, which is copied into
// the path before the string goes.
fs::path MakeScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "tilda-test-XXXXXX";
    return mkdtemp(pattern.data());
}

}  // namespace

// The listener is in place before Restart launches the engine, so messages from the launch are
// caught too. The fixed seed is the same for every run.
EngineTest::EngineTest(std::vector<fs::path> data)
    : scratch(MakeScratchFolder()),
      options{.dataFolders = std::move(data), .saveFolder = scratch / "saves", .seed = 1},
      listener([this](LogType type, std::string_view message) {
          // How long a load took depends on how busy the machine is, and no test expects it.
          if (type == LogType::Warning && Kvo::IsSlowSingletonWarning(message)) type = LogType::Info;
          (type == LogType::Error     ? errors
           : type == LogType::Warning ? warnings
                                      : infos)
              .emplace_back(message);
      }) {
    // The scratch folder goes first, so that a file written by the test lies over a cooked one.
    options.dataFolders.insert(options.dataFolders.begin(), scratch / "data");
    Restart();
}

EngineTest::~EngineTest() {
    // Quitting first lets errors from the shutdown count, and keeps the folder in place for as
    // long as the engine lives.
    runtime.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
    fs::remove_all(scratch);
}

fs::path EngineTest::Built(std::string_view folder) {
    return fs::read_symlink("/proc/self/exe").parent_path() / folder;
}

void EngineTest::Write(const std::string& file, std::string_view text) {
    const fs::path path = scratch / "data" / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

Ref<Scene> EngineTest::LoadScene(std::string_view yaml) {
    // The counter gives Test1, Test2 and so on, so a later scene never overwrites an earlier one.
    const std::string name = fmt::format("Test{}", ++scenesWritten);
    Write(name + ".scene.yaml", yaml);
    return Scenes::Load(name);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(frameTime);
}

// Rounds to whole frames: 0.25 seconds are 15, while 0.005 seconds are 0.3 of a frame and step
// nothing.
void EngineTest::StepSeconds(float seconds) {
    Step(static_cast<int>(std::lround(seconds / frameTime)));
}

void EngineTest::MovePointer(Vector2 position) {
    Global<InputQueue>().MovePointer(position);
    StepThroughInput();
}

void EngineTest::PressPointer(Vector2 position) {
    Global<InputQueue>().MovePointer(position);
    Global<InputQueue>().PressPointer();
    StepThroughInput();
}

void EngineTest::ReleasePointer() {
    Global<InputQueue>().ReleasePointer();
    StepThroughInput();
}

void EngineTest::Tap(Vector2 position) {
    Global<InputQueue>().Tap(position);
    StepThroughInput();
}

void EngineTest::Drag(Vector2 from, Vector2 to, int frames) {
    PressPointer(from);
    // Starts at 1 because the press was already at `from`, and ends exactly on `to`: from 0 to 100
    // in 10 frames goes 10, 20, up to 100.
    for (int i = 1; i <= frames; ++i) MovePointer(glm::mix(from, to, static_cast<float>(i) / frames));
    ReleasePointer();
}

void EngineTest::TurnWheel(float notches) {
    Global<InputQueue>().TurnWheel({0, notches});
    StepThroughInput();
}

void EngineTest::TapKey(Key key) {
    Global<InputQueue>().Tap(key);
    StepThroughInput();
}

void EngineTest::Type(std::string text) {
    Global<InputQueue>().Type(std::move(text));
    StepThroughInput();
}

void EngineTest::StepThroughInput() {
    while (!Global<InputQueue>().IsEmpty()) Step();
}

void EngineTest::Restart() {
    // emplace destroys the old runtime before it builds the new one, so two engines never run at
    // once.
    runtime.emplace(options);
}

}  // namespace Engine
