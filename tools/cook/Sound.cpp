/*
 * Turns tunes and synth descriptions into Ogg files by running other programs, which pass their
 * results through a scratch folder. A tune goes from ABC to MIDI to raw floats, and its use
 * decides what becomes of the notes that ring on past the end. A synth runs sox once for each
 * layer and mixes the layers. Both end in Finish, after any folding or cutting, so that loudness
 * is measured on the sound as it will be heard.
 */
#include "Sound.h"

#include <cstdlib>
#include <iterator>
#include <regex>
#include <sstream>

#include "Midi.h"
#include "Program.h"
#include "Wave.h"

namespace Cook {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* longestLayer = "30";  // seconds; ends a synth that was given no length

enum class Use { Effect, Loop, Intro, Jingle };

/// A folder for the files that pass between programs.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "cook-XXXXXX";
        // mkdtemp writes the real name over the X's, so path can be set only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make " + pattern);
        path = pattern;
    }
    // A copy's destructor would delete the folder while the other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    Path path;
};

/// Visits each line that has any words, with its number.
void ForEachLine(const Job& job, auto visit) {
    // Blank lines are counted though not visited, so that errors name the right line.
    std::istringstream lines(ReadFile(job.source));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        std::istringstream stream(line);
        const std::vector<std::string> words(std::istream_iterator<std::string>{stream}, {});
        if (!words.empty()) visit(words, number);
    }
}

Use ReadUse(const Job& job) {
    Use use = Use::Effect;
    ForEachLine(job, [&](const std::vector<std::string>& words, int line) {
        if (words.front() != "%%cook") return;
        const std::string& name = words.back();
        // Jingle also stands for an unknown name until the next line refuses it. A bare "%%cook"
        // is its own last word, and is refused too.
        use = name == "loop" ? Use::Loop : name == "intro" ? Use::Intro : Use::Jingle;
        if (use == Use::Jingle && name != "jingle") job.Fail(line, "expected loop, intro or jingle");
    });
    return use;
}

/// Even a warning fails, since it usually means a bar of the wrong length.
void WriteMidi(const Job& job, const Path& midi) {
    const ProgramResult result = RunProgram({"abc2midi", absolute(job.source), "-o", midi});
    const std::regex complaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
    if (std::smatch match; std::regex_search(result.output, match, complaint))
        job.Fail(std::stoi(match[1]), match.str(2));
    if (!result.succeeded || !exists(midi)) job.Fail(1, "no tune here: " + result.output);
}

// The options have to agree with Wave::Load: bare floats at Wave::rate in two interleaved
// channels. The empty configuration keeps a user's own settings out of the result.
Wave Perform(const Job& job, const Path& midi, const Path& raw) {
    const ProgramResult result = RunProgram(
        {"fluidsynth", "--quiet", "--no-shell", "--no-midi-in", "--chorus=0", "--load-config=/dev/null",
         "--sample-rate=" + std::to_string(Wave::rate), "--audio-file-type=raw", "--audio-file-format=float",
         "--fast-render=" + raw.string(), "-o", "synth.dynamic-sample-loading=1", "-o",
         "synth.reverb.room-size=0.5", soundFont, midi});
    if (!result.succeeded) job.Fail(1, result.output);
    return Wave::Load(raw, 2);
}

void Finish(Job& job, Wave& wave, Use use) {
    // MatchLoudness divides by the level and the peak, so silence has to stop here.
    if (wave.Peak() < 1e-4f) job.Fail(1, "this makes no sound");
    if (use == Use::Effect) wave.MakeMono();
    if (use == Use::Effect || use == Use::Jingle) wave.Trim();
    // The window suits the length: a tenth of a second measured over three would seem about 5.5
    // times too quiet, the root of 30.
    if (use == Use::Effect) {
        wave.MatchLoudness(-14, 0.1);
    } else {
        wave.MatchLoudness(-20, 3);
    }
    wave.SaveOgg(job.OutputAs(".ogg"), job.OutputAs(".length"));
}

}  // namespace

void CookTune(Job& job) {
    const Use use = ReadUse(job);
    const ScratchFolder scratch;
    const Path midi = scratch.path / "tune.mid";
    WriteMidi(job, midi);
    Wave wave = Perform(job, midi, scratch.path / "tune.raw");
    // The notes ring on past the MIDI length. Fold lays that over the start and Cut drops it,
    // while a jingle or an effect keeps it until Trim.
    if (use == Use::Loop) wave.Fold(MidiLength(midi));
    if (use == Use::Intro) wave.Cut(MidiLength(midi));
    Finish(job, wave, use);
}

void CookSynth(Job& job) {
    const ScratchFolder scratch;
    const Path raw = scratch.path / "layer.f32";
    Wave wave;
    double loop = 0;  // seconds; none for an effect
    ForEachLine(job, [&](const std::vector<std::string>& effects, int line) {
        if (effects.front().starts_with('#')) return;
        if (effects.front() == "%%cook") {
            char* end = nullptr;
            if (effects.size() == 3 && effects[1] == "loop") loop = std::strtod(effects[2].c_str(), &end);
            if (loop <= 0 || *end != 0) job.Fail(line, "expected loop and its length in seconds");
            return;
        }
        // The line's own effects follow the trim, so "synth 0.2 sine 440" runs as "... trim 0 30
        // synth 0.2 sine 440". -R makes sox's random numbers repeat, so noise comes out alike each
        // time. Each layer overwrites the same raw file, which must be mixed in before the next
        // run.
        std::vector<std::string> command{"sox", "-R", "-V1", "-r", std::to_string(Wave::rate),
                                         "-c",  "1",  "-n"};
        command.insert(command.end(), {raw, "trim", "0", longestLayer});
        command.insert(command.end(), effects.begin(), effects.end());
        const ProgramResult result = RunProgram(command);
        if (!result.succeeded) job.Fail(line, result.output.substr(0, result.output.find('\n')));
        wave.Mix(Wave::Load(raw, 1));
    });
    // A source without layers arrives here with an empty wave, which Finish refuses as silent.
    if (loop == 0) return Finish(job, wave, Use::Effect);
    wave.Fold(loop);
    Finish(job, wave, Use::Loop);
}

}  // namespace Cook
