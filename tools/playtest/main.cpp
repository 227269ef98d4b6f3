/*
 * Turns the command line into one run of a single subcommand: checking content, playing a script
 * or a level, or printing lists. Options shared by the subcommands are gathered in one structure
 * that is passed on to the game or the checks. The exit code comes from the number of errors
 * logged, whichever subcommand ran.
 */
#include <CLI/CLI.hpp>

#include "ContentCheck.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Launch.h"
#include "Levels.h"
#include "Players/Player.h"
#include "Script.h"

namespace {

// The parser keeps references to the fields of options and writes them during parsing, so options
// must outlive app.
void AddOptions(CLI::App& app, Playtest::Options& options) {
    const auto setSize = [&options](const std::string& text) {
        const auto size = Engine::ParseScreenSize(text);
        // Thrown as a validation error so that CLI11 reports a bad size like its own usage errors.
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        options.size = *size;
    };
    app.add_option("--seed", options.seed, "The seed of all randomness (default: 1)")->option_text("N");
    app.add_option("--data", options.data, "The cooked content (default: the game's)")->option_text("DIR");
    app.add_option("--save-dir", options.saves, "The saves (default: fresh ones)")->option_text("DIR");
    app.add_option("--shots", options.shots, "Where pictures go; takes one every 5 s")->option_text("DIR");
    app.add_option("--events", options.events, "Write a line for each event")->option_text("FILE");
    app.add_option_function<std::string>("--size", setSize, "The screen (default: 1280x720)")
        ->option_text("WxH");
    app.add_flag("--draw", options.draw, "Draw every frame");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Playtest;
    Options options{.data = Engine::ProgramFolder() / "data"};
    std::string file;
    std::string levelName;
    std::string player = PlayerNames().front();

    CLI::App app("Drives the game from outside. See docs/playtest.md.", "playtest");
    // Exactly one subcommand is needed. With fallthrough, shared options may also follow its name,
    // as in "level NAME --seed 3".
    app.require_subcommand(1)->fallthrough();
    AddOptions(app, options);
    CLI::App* content = app.add_subcommand("content", "Load every file and run every design check");
    CLI::App* script = app.add_subcommand("script", "Play the steps of a file");
    script->add_option("FILE", file)->required();
    CLI::App* levels = app.add_subcommand("levels", "List the levels");
    CLI::App* results =
        app.add_subcommand("results", "Start the game on its saves; print each level's result");
    CLI::App* level = app.add_subcommand("level", "Play a level through; the last line is JSON");
    level->add_option("NAME", levelName)->required();
    level->add_option("--player", player, "Who plays")
        ->check(CLI::IsMember(PlayerNames()))
        ->capture_default_str();
    // This macro returns from main itself when parsing fails or help is asked for, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);

    // Made before any game or check, so that errors logged while those start up are counted too.
    const ErrorWatch watch;
    try {
        if (*content) {
            const int files = CheckContent(options.data);
            // Levels are checked only once the files have loaded without errors.
            if (watch.Errors() == 0) CheckLevels(options);
            fmt::print("{} files, {} errors, {} warnings\n", files, watch.Errors(), watch.Warnings());
            // Warnings fail this subcommand alone; the others look only at errors.
            if (watch.Warnings() > 0) return EXIT_FAILURE;
        } else if (*script) {
            Game game(options);
            RunScript(file, game, watch);
        } else if (*levels) {
            for (const std::string& name : LevelNames(options.data)) fmt::print("{}\n", name);
        } else if (*results) {
            Game game(options);
            PrintResults(game);
        } else if (*level) {
            Game game(options);
            RunLevel(game, levelName, player, watch);
        }
    } catch (const std::exception& failure) {
        // Logging the failure is what makes the exit code below report it, through the watch's
        // count.
        Engine::Log::Error("{}", failure.what());
    }
    return watch.Errors() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
