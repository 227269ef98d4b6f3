/*
 * Reads the command line into launch options and hands them to the engine, turning an exception
 * from the launch into a logged error and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Launch.h"

int main(int argc, char** argv) {
    const std::string program = "tilda-takes-off";
    Engine::LaunchOptions options;
    std::string data = Engine::ProgramFolder() / "data";
    std::string saves;

    CLI::App app("Tilda Takes Off: a time-management game set in air travel.", program);
    app.set_version_flag("--version", program + " " GAME_VERSION);
    app.add_flag("--fullscreen", options.fullScreen, "Fill the screen");
    const auto setSize = [&](const std::string& text) {
        const auto size = Engine::ParseScreenSize(text);
        // CLI11 catches this while parsing and reports it like its own errors, so a bad size ends
        // the program before the launch.
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        options.windowSize = *size;
    };
    app.add_option_function<std::string>("--size", setSize, "The size of the window")->option_text("WxH");
    app.add_option("--data", data, "The cooked content (default: beside the program)")->option_text("DIR");
    app.add_option("--save-dir", saves, "Where progress is kept (default: among the user's data)")
        ->option_text("DIR");
    // Returns from main here on bad arguments, and after --help or --version too.
    CLI11_PARSE(app, argc, argv);

    options.runtime.dataFolders = {data};
    options.runtime.saveFolder = saves.empty() ? Engine::UserDataFolder(program).string() : saves;
    try {
        Engine::Launch(options);
    } catch (const std::exception& failure) {
        Engine::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
