/*
 * Brings a cooked folder up to date with its sources. CookFolder lists the jobs, drops those whose
 * ledger entry is still fresh, cooks the rest on several threads, rejects clashing outputs and
 * removes the files that no entry claims. The ledger decides what stays, so it must be complete
 * before RemoveLeftovers runs. Faults in single sources are gathered in the report, while trouble
 * with the folder itself throws.
 */
#include "Kitchen.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "Ledger.h"
#include "Recipes.h"

namespace Cook {
namespace {

namespace fs = std::filesystem;

std::vector<Path> Everything(const Path& folder) {
    std::vector<Path> paths(fs::recursive_directory_iterator(folder), {});
    // Sorting puts a folder before what it holds, which RemoveLeftovers relies on when it walks
    // the list backwards.
    std::ranges::sort(paths);
    return paths;
}

/// Editors leave such files beside the ones being edited.
bool IsScratchFile(const Path& file) {
    const std::string name = file.filename();
    return name.starts_with('.') || name.starts_with('#') || name.ends_with('~');
}

std::vector<Job> FindJobs(const Path& sources, const Path& destination, Report& report) {
    std::vector<Job> jobs;
    for (const Path& file : Everything(sources)) {
        if (!fs::is_regular_file(file) || IsScratchFile(file)) continue;
        const Recipe* recipe = FindRecipe(file);
        if (!recipe) report.errors.push_back(SourceError(file, 1, "no recipe for this kind of file").what());
        if (!recipe || file.filename() == recipe->sharedFile) continue;

        Job job{.source = file, .name = file.lexically_relative(sources), .destination = destination};
        Path folder = sources;
        // For Art/Ui/x.svg this looks in the source folder, then in Art, then in Art/Ui. Each look
        // comes before the step is added, so the file's own name is never taken for a folder.
        for (const Path& step : job.name) {
            const Path shared = folder / recipe->sharedFile;
            if (fs::is_regular_file(shared)) job.shared.push_back(shared);
            folder /= step;
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

std::size_t Fingerprint(const Job& job) {
    // The running program is part of the fingerprint, so a rebuilt tool cooks everything again.
    // Being static, its hash is computed once, even with several threads.
    static const std::string tool = std::to_string(std::hash<std::string>()(ReadFile("/proc/self/exe")));
    std::string inputs = tool + ReadFile(job.source);
    for (const Path& file : job.shared) inputs += ReadFile(file);
    return std::hash<std::string>()(inputs);
}

// Checking the outputs as well brings back a cooked file that someone deleted, though its source
// hasn't changed.
bool IsFresh(const Ledger::Entry& entry, const Job& job) {
    return entry.fingerprint == Fingerprint(job) &&
           std::ranges::all_of(entry.outputs, [&](auto& file) { return fs::exists(job.destination / file); });
}

void CookAll(std::vector<Job>& jobs, Ledger& ledger, Report& report) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, so a job needs no lock. The ledger
        // and the report are shared and are touched only under the mutex.
        for (std::size_t i; (i = next++) < jobs.size();) {
            Job& job = jobs[i];
            try {
                const std::size_t fingerprint =
                    Fingerprint(job);  // first, as the source may be edited meanwhile
                FindRecipe(job.source)->cook(job);
                const std::scoped_lock lock(mutex);
                ledger.entries[job.name] = {fingerprint, job.outputs};
                ++report.cooked;
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                report.errors.push_back(dynamic_cast<const SourceError*>(&error)
                                            ? error.what()
                                            : SourceError(job.source, 1, error.what()).what());
            }
        }
    };
    std::vector<std::jthread> workers;
    // Counting starts at 1 because the calling thread works too, which also covers a reported
    // concurrency of 0. The threads join when the vector is destroyed, before the counter and
    // mutex that they use.
    for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) workers.emplace_back(work);
    work();
}

/// Two sources that cook to one file spoil each other's work, so neither counts as cooked.
void RejectClashes(const Path& sources, Ledger& ledger, Report& report) {
    std::map<std::string, std::string> makers;
    // Walks a copy, since entries are erased on the way. The first maker stays in the map, so with
    // three sources for one file the second and the third are both reported against the first.
    for (const auto& [source, entry] : std::map(ledger.entries)) {
        for (const std::string& output : entry.outputs) {
            const auto [maker, isFirst] = makers.emplace(output, source);
            if (isFirst) continue;
            report.errors.push_back(
                SourceError(sources / source, 1, output + " is also cooked from " + maker->second).what());
            ledger.entries.erase(source);
            ledger.entries.erase(maker->second);
        }
    }
}

void RemoveLeftovers(const Path& destination, const Ledger& ledger) {
    std::vector<Path> wanted{destination / Ledger::fileName};
    for (const auto& [source, entry] : ledger.entries) {
        for (const std::string& output : entry.outputs) wanted.push_back(destination / output);
    }
    std::ranges::sort(wanted);

    const std::vector<Path> present = Everything(destination);
    for (auto path = present.rbegin(); path != present.rend(); ++path) {  // a folder after what it holds
        // Files go before their folder is looked at, so a folder that this loop has emptied is
        // removed in the same pass.
        if (fs::is_directory(*path) ? fs::is_empty(*path) : !std::ranges::binary_search(wanted, *path))
            fs::remove(*path);
    }
}

}  // namespace

Report CookFolder(const Path& sources, const Path& destination) {
    Report report;
    std::vector<Job> jobs = FindJobs(sources, destination, report);

    fs::create_directories(destination);
    if (!fs::exists(destination / Ledger::fileName)) {
        // RemoveLeftovers would delete such files, so a folder without a ledger is accepted only
        // when empty. The empty ledger written next marks it as a cooked folder, even if the cook
        // stops early.
        if (!fs::is_empty(destination))
            throw std::runtime_error(destination.string() + " holds files that were not cooked");
        WriteFile(destination / Ledger::fileName, "");
    }

    // What is about to be cooked is struck from the ledger first, in case the cook is interrupted.
    Ledger previous = Ledger::Load(destination);
    Ledger ledger;
    // Fresh entries are carried over and their jobs dropped. A source that has gone has no job, so
    // its entry isn't carried over and its files are removed at the end. A new source gets an
    // empty entry here, whose fingerprint of 0 doesn't match.
    std::erase_if(jobs, [&](const Job& job) {
        const Ledger::Entry& entry = previous.entries[job.name];
        return IsFresh(entry, job) && ledger.entries.emplace(job.name, entry).second;
    });
    ledger.Save(destination);

    CookAll(jobs, ledger, report);
    RejectClashes(sources, ledger, report);
    ledger.Save(destination);
    RemoveLeftovers(destination, ledger);

    // The workers finish in any order, so sorting keeps the report steady. It also puts equal
    // messages side by side, as unique needs.
    std::ranges::sort(report.errors);
    const auto repeats = std::ranges::unique(report.errors);  // a fault in a shared file
    report.errors.erase(repeats.begin(), repeats.end());
    return report;
}

}  // namespace Cook
