/*
 * Drives the engine from outside, one fixed step at a time, with Step as the single path by which
 * frames pass. Launch builds the runtime, then the event watch that hooks into it, then loads the
 * first scene. The frame count, the costs and the graphics context belong to the game and not to
 * the runtime, so they survive a quit and a new launch.
 */
#include "Game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "Engine/Core/Global.h"
#include "Engine/EngineSettings.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Platform/Device.h"
#include "Engine/Rendering/Drawing.h"
#include "Engine/Scene/Scene.h"
#include "Framework/EventSystem/GameEventSystem.h"

namespace Playtest {
namespace fs = std::filesystem;
using namespace Engine;
namespace {

constexpr int framesBetweenShots = 5 * Game::framesPerSecond;
constexpr int framesForPopupToOpen = 40;

fs::path MakeTemporaryFolder() {
    std::string folder = fs::temp_directory_path() / "tilda-playtest-XXXXXX";
    // mkdtemp replaces the X's in place, so the string holds the real name afterwards.
    if (!mkdtemp(folder.data())) throw std::runtime_error("can't make " + folder);
    return folder;
}

}  // namespace

Game::Game(Options chosen) : options(std::move(chosen)) {
    // temporarySaves is set only here, so the destructor never deletes a folder that the caller
    // chose.
    if (options.saves.empty()) options.saves = temporarySaves = MakeTemporaryFolder();
    if (options.events.empty()) return;
    eventLog.open(options.events);
    if (!eventLog) throw std::runtime_error("can't write " + options.events.string());
}

Game::~Game() {
    // The runtime goes first, so that it is not running on a folder that is being deleted. A
    // failed removal is ignored, as a destructor should not throw.
    runtime.reset();
    if (std::error_code ignored; !temporarySaves.empty()) fs::remove_all(temporarySaves, ignored);
}

void Game::Launch() {
    const auto began = std::chrono::steady_clock::now();
    // emplace destroys a running runtime before it makes the new one. The old watch is replaced
    // only on the next line, so it outlives the runtime it listened to.
    runtime.emplace(RuntimeOptions{{options.data}, options.saves, options.seed});
    events.emplace(eventLog.is_open() ? &eventLog : nullptr);
    // A further popup within the 40 frames moves the shot, so only the last of a quick series gets
    // one.
    Kvo::GameEventSystem::Events().onOpenPopup.AddListener(
        [this] { popupShotFrame = frames + framesForPopupToOpen; }, this);
    Screen::SetSize(options.size);
    const std::string& scene = firstScene.empty() ? EngineSettings::Get().firstScene : firstScene;
    if (scene.empty()) throw std::runtime_error("there is no first scene in " + options.data.string());
    Scenes::Load(scene);
    Step();
    if (!firstFrameMs)
        firstFrameMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

void Game::Step() {
    costs.logic.Measure([this] { runtime->Step(1.f / framesPerSecond); });
    ++frames;
    if (options.draw) Draw();
    if (!options.shots.empty()) TakeDueShots();
}

void Game::Draw() {
    PrepareToDraw();
    // Finish is inside the measured work, so the time spent waiting in it counts as drawing.
    costs.drawing.Measure([this] {
        costs.mostDrawCalls = std::max(costs.mostDrawCalls, Drawing::DrawFrame().drawCalls);
        Drawing::Finish();
    });
}

void Game::TakeDueShots() {
    // Frame 300 gives second 5 and the name 0005s. As frames run on over all launches, a relaunch
    // does not start the names again.
    const int second = frames / framesPerSecond;
    if (frames % framesBetweenShots == 0) TakeShot(fmt::format("{:04}s", second));
    if (frames == popupShotFrame) TakeShot(fmt::format("{:04}s-popup", second));
}

void Game::StepSeconds(float seconds) {
    for (long left = std::lround(seconds * framesPerSecond); left > 0; --left) Step();
}

void Game::StepThroughInput() {
    while (!Global<InputQueue>().IsEmpty()) Step();
}

void Game::TakeShot(const std::string& name) {
    // A shot can be asked of a game that does not draw, so the context may first be made here.
    PrepareToDraw();
    const fs::path file =
        (options.shots.empty() ? ProgramFolder() / "shots" : options.shots) / (name + ".png");
    fs::create_directories(file.parent_path());
    if (!Drawing::Capture().SavePng(file)) throw std::runtime_error("can't write " + file.string());
    fmt::print("{}\n", file.string());
}

void Game::Resize(Vector2Int size) {
    // Kept in the options too, for the next launch and for a graphics context that is not made
    // yet.
    options.size = size;
    Screen::SetSize(size);
}

void Game::PrepareToDraw() {
    if (!graphics) graphics.emplace(GraphicsContext::Surface::Offscreen, options.size);
}

}  // namespace Playtest
