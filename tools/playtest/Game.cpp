#include "Game.h"

#include <cmath>
#include <cstdlib>

#include "Engine/Core/Global.h"
#include "Engine/EngineSettings.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Platform/Device.h"
#include "Engine/Rendering/Drawing.h"
#include "Engine/Scene/Scene.h"

namespace Playtest {
namespace fs = std::filesystem;
using namespace Engine;
namespace {

constexpr int framesBetweenShots = 5 * Game::framesPerSecond;

fs::path MakeTemporaryFolder() {
    std::string folder = fs::temp_directory_path() / "tilda-playtest-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("can't make " + folder);
    return folder;
}

}  // namespace

Game::Game(Options chosen) : options(std::move(chosen)) {
    if (options.saves.empty()) options.saves = temporarySaves = MakeTemporaryFolder();
}

Game::~Game() {
    runtime.reset();
    if (std::error_code ignored; !temporarySaves.empty()) fs::remove_all(temporarySaves, ignored);
}

void Game::Launch() {
    runtime.emplace(RuntimeOptions{{options.data}, options.saves, options.seed});
    Screen::SetSize(options.size);
    const std::string& scene = firstScene.empty() ? EngineSettings::Get().firstScene : firstScene;
    if (scene.empty()) throw std::runtime_error("there is no first scene in " + options.data.string());
    Scenes::Load(scene);
    Step();
}

void Game::Step() {
    runtime->Step(1.f / framesPerSecond);
    ++frames;
    if (options.draw) {
        PrepareToDraw();
        Drawing::DrawFrame();
        Drawing::Finish();
    }
    if (!options.shots.empty() && frames % framesBetweenShots == 0) {
        TakeShot(fmt::format("{:04}s", frames / framesPerSecond));
    }
}

void Game::StepSeconds(float seconds) {
    for (long left = std::lround(seconds * framesPerSecond); left > 0; --left) Step();
}

void Game::StepThroughInput() {
    while (!Global<InputQueue>().IsEmpty()) Step();
}

void Game::TakeShot(const std::string& name) {
    PrepareToDraw();
    const fs::path file =
        (options.shots.empty() ? ProgramFolder() / "shots" : options.shots) / (name + ".png");
    fs::create_directories(file.parent_path());
    if (!Drawing::Capture().SavePng(file)) throw std::runtime_error("can't write " + file.string());
    fmt::print("{}\n", file.string());
}

void Game::Resize(Vector2Int size) {
    options.size = size;
    Screen::SetSize(size);
}

void Game::PrepareToDraw() {
    if (!graphics) graphics.emplace(GraphicsContext::Surface::Offscreen, options.size);
}

}  // namespace Playtest
