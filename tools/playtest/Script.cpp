/*
 * Runs a script line by line against one game. The first word of a line picks a handler from a
 * table, and the handler takes its own arguments from the words that follow. Handlers for taps,
 * keys and text only queue input; the game plays it when the line ends, before the next line is
 * read. Failures travel as exceptions and get the file and line number on their way out.
 */
#include "Script.h"

#include <fstream>
#include <map>

#include "Condition.h"
#include "Engine/Core/Global.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Launch.h"
#include "Engine/Scene/Search.h"
#include "Engine/Scene/World.h"
#include "Framework/Localization/Localization.h"
#include "Levels.h"
#include "Objects.h"
#include "Players/Gestures.h"

namespace Playtest {
using namespace Engine;
namespace {

constexpr float defaultDragSeconds = 0.25f;
constexpr float defaultPatienceSeconds = 30;
constexpr float defaultGestureSeconds = 10;

Vector2 TakePlace(Words& words) {
    // A number here has to be the first of a pair: "100 200" is a position, while "100" alone
    // throws in the second TakeNumber. Other words are taken as the name of an object.
    if (!words.AtNumber()) return ScreenPositionOf(words.Take("a position or an object"));
    const float x = words.TakeNumber();
    return {x, words.TakeNumber()};
}

template <class Enum>
Enum TakeEnum(Words& words, std::string_view kind) {
    const std::string name = words.Take(fmt::format("a {}", kind));
    if (const auto value = ParseEnum<Enum>(name)) return *value;
    const std::vector<std::string> known(enumNames<Enum>.begin(), enumNames<Enum>.end());
    throw std::runtime_error(UnknownName(kind, name, known));
}

void Data(Game& game, Words& words) {
    // The table exempts this step from the automatic launch; otherwise the game would already be
    // running here and the step could never succeed.
    if (game.IsLaunched()) throw std::runtime_error("the data must be chosen before anything else");
    game.Data() = ProgramFolder() / words.Take("a folder");
}

void LoadScene(Game& game, Words& words) {
    const std::string path = words.Take("a scene");
    if (game.IsLaunched()) {
        Scenes::Load(path);
        game.Step();
    } else {
        // The scene must be set before Launch, so that the game starts in it rather than loading
        // it afterwards.
        game.firstScene = path;
        game.Launch();
    }
}

void Restart(Game& game, Words&) {
    game.Launch();
}

void Level(Game& game, Words& words) {
    EnterLevel(game, words.Take("a level"));
}

void PlayLevel(Game& game, Words& words) {
    const std::string player = words.Take("a player");
    Play(game, player, words.Skip("for") ? std::optional(words.TakeNumber()) : std::nullopt);
}

void Tap(Game&, Words& words) {
    Global<InputQueue>().Tap(TakePlace(words));
}

void Drag(Game& game, Words& words) {
    const Vector2 from = TakePlace(words);
    const Vector2 to = TakePlace(words);
    // The count may be fractional or zero. At 60 frames per second the default 0.25 s gives 15
    // frames: the loop makes 14 moves, at 1/15 to 14/15 of the way, and the exact end follows.
    // With 0 the loop is skipped.
    const float frames = (words.Skip("in") ? words.TakeNumber() : defaultDragSeconds) * Game::framesPerSecond;
    InputQueue& input = Global<InputQueue>();
    input.MovePointer(from);
    input.PressPointer();
    for (float frame = 1; frame < frames; ++frame) {
        game.StepThroughInput();
        input.MovePointer(glm::mix(from, to, frame / frames));
    }
    input.MovePointer(to);
    // Stepping here lets the game see the pointer at its destination while it is still pressed.
    // The release stays queued until RunLine steps through it.
    game.StepThroughInput();
    input.ReleasePointer();
}

void TapKey(Game&, Words& words) {
    Global<InputQueue>().Tap(TakeEnum<Key>(words, "key"));
}

void Type(Game&, Words& words) {
    if (!Input::IsTextInputActive()) throw std::runtime_error("nothing is waiting for text");
    Global<InputQueue>().Type(words.Take("a text"));
}

void WaitSeconds(Game& game, Words& words) {
    game.StepSeconds(words.TakeNumber());
}

void Await(Game& game, const Condition& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs no time. With 0
    // seconds no frame runs at all and only the test below counts, which is what "expect" relies
    // on.
    for (int frame = 0; frame < seconds * Game::framesPerSecond && !condition().holds; ++frame) game.Step();
    if (const Finding finding = condition(); !finding.holds) throw std::runtime_error(finding.seen);
}

void Until(Game& game, Words& words) {
    // Read in a statement of its own because C++ leaves the order of function arguments open, and
    // the condition's words must be consumed before "within" is looked for.
    const Condition condition = ReadCondition(words);
    Await(game, condition, words.Skip("within") ? words.TakeNumber() : defaultPatienceSeconds);
}

void Expect(Game& game, Words& words) {
    Await(game, ReadCondition(words), 0);
}

/// A right stroke goes on until the gesture has closed, and stops holding the floor; a wrong one ends with
/// the stroke.
void Draw(Game& game, Words& words) {
    const Stroke stroke = words.Skip("wrong") ? Stroke::Wrong : Stroke::Right;
    Await(
        game, [] { return Finding{.holds = OpenGesture() != nullptr, .seen = "no gesture is open"}; },
        defaultGestureSeconds);
    const Ref<BaseGesture> gesture = OpenGesture();
    Hand hand;
    bool begun = false;
    for (int frame = 0; frame < defaultGestureSeconds * Game::framesPerSecond; ++frame) {
        // A right stroke is done once its gesture is gone or inactive, a wrong one as soon as it
        // has begun. The hand is ticked on after that until it is free, so that no stroke is left
        // half finished when the next step starts.
        const bool done =
            stroke == Stroke::Right ? !gesture || !gesture->GetGameObject().IsActiveInHierarchy() : begun;
        if (done && hand.IsFree(0)) return;
        hand.Tick();
        if (!done) DrawGesture(hand, stroke);
        // Once set this stays set, which keeps a wrong stroke from being started a second time.
        begun = begun || hand.FramesSinceGesture() == 0;
        game.Step();
    }
    throw std::runtime_error("the gesture is still open");
}

void Resize(Game& game, Words& words) {
    const auto size = ParseScreenSize(words.Take("a size"));
    if (!size) throw std::runtime_error("expected a size such as 1280x720");
    game.Resize(*size);
    game.Step();
}

void Language(Game&, Words& words) {
    Kvo::Localization::SetCurrentLanguage(TakeEnum<SystemLanguage>(words, "language"));
}

void Shot(Game& game, Words& words) {
    game.TakeShot(words.Take("a name"));
}

void Tree(Game&, Words& words) {
    if (!words.AtEnd()) {
        const Ref<GameObject> top = FindNamed(words.Take("an object"), Inactive::Include);
        if (!top) throw std::runtime_error("there is no such object");
        return PrintTree(*top);
    }
    std::vector<Ref<Scene>> scenes = Scenes::Loaded();
    scenes.emplace_back(Global<World>().Kept());
    for (const Ref<Scene>& scene : scenes) {
        fmt::print("{}:\n", scene->Path());
        for (const Ref<GameObject>& root : scene->Roots()) PrintTree(*root, 1);
    }
}

struct Step {
    void (*run)(Game&, Words&);
    // False for steps that must act before the game runs or that see to the launch themselves; for
    // the others RunLine launches the game on first need.
    bool needsLaunch = true;
};

const std::map<std::string, Step> steps = {
    {"data", {Data, false}},   {"scene", {LoadScene, false}},
    {"restart", {Restart}},    {"tap", {Tap}},
    {"drag", {Drag}},          {"key", {TapKey}},
    {"draw", {Draw}},          {"type", {Type}},
    {"wait", {WaitSeconds}},   {"until", {Until}},
    {"expect", {Expect}},      {"resize", {Resize}},
    {"shot", {Shot}},          {"tree", {Tree}},
    {"level", {Level, false}}, {"play", {PlayLevel}},
    {"language", {Language}},
};

const Step& FindStep(const std::string& name) {
    if (const auto found = steps.find(name); found != steps.end()) return found->second;
    std::vector<std::string> known;
    for (const auto& step : steps) known.push_back(step.first);
    throw std::runtime_error(UnknownName("step", name, known));
}

void RunLine(Game& game, Words words) {
    // Blank lines and lines with only a comment end here, without launching the game.
    if (words.AtEnd()) return;
    const Step& step = FindStep(words.Take("a step"));
    if (step.needsLaunch && !game.IsLaunched()) game.Launch();
    step.run(game, words);
    // Left-over words are noticed only after the step has acted, since only the handler knows how
    // many it takes.
    words.RequireEnd();
    if (game.IsLaunched()) game.StepThroughInput();
}

}  // namespace

void RunScript(const std::filesystem::path& file, Game& game, const ErrorWatch& watch) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("can't read " + file.string());
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        try {
            RunLine(game, Words(line));
            if (watch.Errors() > 0) throw std::runtime_error("the game logged an error");
        } catch (const std::exception& failure) {
            throw std::runtime_error(
                fmt::format("{}:{}: {}: {}", file.string(), number, line, failure.what()));
        }
    }
}

}  // namespace Playtest
