/*
 * Hands the declared types to registered processors. Register queues a processor, Pass takes the
 * whole queue and runs it over the assemblies, and what is registered during a pass waits for
 * another. The first Scan makes two passes: Discover collects the methods marked with an
 * attribute, then those run as processors. A later Scan makes one pass, over what has been
 * registered since. The queues and flags sit in one shared State, and a Scan called during another
 * is refused.
 */
#include "Framework/AssemblyScanner/AssemblyScanner.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "Framework/Prelude.h"

namespace Kvo {
namespace {

struct State {
    std::vector<ScanParameters> s_scanParameters;       // for the next pass
    std::vector<ScanParameters> s_autoBuildParameters;  // found in the first scan
    bool m_autoScanDone = false;
    bool scanning = false;
    std::vector<std::function<void()>> onScanDone;
};

// Filters of this kind answer true for an assembly to be left out.
bool NotTheGames(const AssemblyInfo& assembly) {
    return !assembly.name.starts_with("Game");
}

}  // namespace

ScanParameters::ScanParameters(TypeProcessor<> processType, AssemblyPredicate assemblyFilterOut)
    : m_assemblyFilterOutOut(std::move(assemblyFilterOut)), m_processType(std::move(processType)) {}

// The user data is kept here and passed by reference, so what a processor writes into it for one
// type is there for the next.
ScanParameters::ScanParameters(TypeProcessor<std::any&> processTypeUserData, std::any userData,
                               AssemblyPredicate assemblyFilterOut)
    : m_assemblyFilterOutOut(std::move(assemblyFilterOut)),
      m_processTypeUserData(std::move(processTypeUserData)),
      m_userData(std::move(userData)) {}

// Catches whatever the processor throws, so that a failure on one type does not keep it from the
// others. Which of the two kinds it is shows in whether the plain function is set.
void ScanParameters::Scan(const DeclaredType& type) {
    try {
        if (m_processType.function)
            m_processType.function(type);
        else
            m_processTypeUserData.function(type, m_userData);
    } catch (const std::exception& error) {
        // No stack trace to add: C++ exceptions carry none.
        Log::Error("{} on type {}:\n{}", ToString(), type.name, error.what());
    } catch (...) {
        Log::Error("{} on type {}:\nan exception of unknown type", ToString(), type.name);
    }
}

std::string ScanParameters::ToString() const {
    if (m_processType.function)
        return "Process method " + m_processType.declaringType + "." + m_processType.methodName;
    return "Process method " + m_processTypeUserData.declaringType + "." + m_processTypeUserData.methodName;
}

AssemblyFilterMethod AssemblyScanner::ProcessTypeAttribute::AssemblyFilter(const DeclaredType& type) const {
    if (!assemblyFilter) {
        // The filter is sought by name among the static methods of the processor's own type. One
        // with the right name but another signature does not count. With no name or no match the
        // result is null, and the processor sees every assembly.
        const auto method = std::ranges::find_if(type.methods, [&](const StaticMethod& candidate) {
            return candidate.name == assemblyFilterName && candidate.As<AssemblyFilterMethod>();
        });
        assemblyFilter = assemblyFilterName.empty() || method == type.methods.end()
                             ? nullptr
                             : method->As<AssemblyFilterMethod>();
    }
    return *assemblyFilter;
}

void AssemblyScanner::Register(TypeProcessor<> processType, AssemblyPredicate assemblyFilterOut) {
    Global<State>().s_scanParameters.emplace_back(std::move(processType), std::move(assemblyFilterOut));
}

void AssemblyScanner::Register(TypeProcessor<std::any&> processTypeUserData, std::any userData,
                               AssemblyPredicate assemblyFilterOut) {
    Global<State>().s_scanParameters.emplace_back(std::move(processTypeUserData), std::move(userData),
                                                  std::move(assemblyFilterOut));
}

void AssemblyScanner::Scan(std::function<void()> onDone) {
    State& state = Global<State>();
    // Queued before the test below, so a callback passed to a refused scan still runs when the
    // scan under way is done.
    if (onDone) state.onScanDone.push_back(std::move(onDone));
    // There is no development editor to excuse a second scan, so it is always reported.
    if (state.scanning) {
        Log::Error("Already scanning");
        return;
    }

    // An error that escapes a processor's filter ends the scan, but must not keep refusing the next.
    struct Scanning {
        explicit Scanning(State& state) : state(state) { state.scanning = true; }
        ~Scanning() { state.scanning = false; }
        State& state;
    };
    {
        const Scanning scanning(state);
        if (!std::exchange(state.m_autoScanDone, true)) {
            state.s_autoBuildParameters.clear();
            // Joins the queue behind whatever was registered before the first scan, so those
            // processors run in this pass, ahead of the ones it finds.
            Register({"AssemblyScanner", "Discover", &Discover});
            Pass();
            // Whatever the processors registered meanwhile goes after the ones found.
            std::vector<ScanParameters> found = state.s_autoBuildParameters;
            std::ranges::move(state.s_scanParameters, std::back_inserter(found));
            state.s_scanParameters = std::move(found);
        }
        Pass();
    }
    // The guard is gone by now, so a callback may scan again. The list is emptied first, so
    // callbacks added meanwhile do not disturb this loop. If an error ends the scan, this is not
    // reached and the callbacks wait for the next.
    for (const auto& callback : std::exchange(state.onScanDone, {})) callback();
}

bool AssemblyScanner::OnlyProject(const AssemblyInfo& assembly) {
    return NotTheGames(assembly);
}

bool AssemblyScanner::OnlyProjectAndEngine(const AssemblyInfo& assembly) {
    // "Engine" and "Game.Scripts" both give false and are scanned; a name with neither beginning
    // gives true.
    return NotTheGames(assembly) && !assembly.name.starts_with(engineName);
}

void AssemblyScanner::Discover(const DeclaredType& type) {
    for (const StaticMethod& method : type.methods) {
        // Null unless the method takes a type and returns nothing; then it is passed over even
        // with the attribute. A method that carries the attribute twice is registered twice, each
        // time with that attribute's filter.
        const auto processType = method.As<void (*)(const DeclaredType&)>();
        for (const std::any& attribute : method.attributes) {
            const auto* processor = std::any_cast<ProcessTypeAttribute>(&attribute);
            if (!processor || !processType) continue;
            Global<State>().s_autoBuildParameters.emplace_back(
                TypeProcessor<>{type.name, method.name, processType}, processor->AssemblyFilter(type));
        }
    }
}

void AssemblyScanner::Pass() {
    // What the processors register during the pass waits for the next one.
    std::vector<ScanParameters> registrations = std::exchange(Global<State>().s_scanParameters, {});
    // The assemblies are the outer loop, so all processors are done with the engine before any
    // sees the game's layers.
    for (const AssemblyInfo& assembly : LoadedAssemblies()) ScanAssembly(assembly, registrations);
}

void AssemblyScanner::ScanAssembly(const AssemblyInfo& assembly, std::vector<ScanParameters>& registrations) {
    // Processors' own exceptions are caught in ScanParameters::Scan, so this is for filters. A
    // std::logic_error from one skips the registrations still to come for this assembly; a
    // std::runtime_error passes through and ends the scan.
    try {
        for (ScanParameters& registration : registrations) {
            if (registration.m_assemblyFilterOutOut && registration.m_assemblyFilterOutOut(assembly))
                continue;
            for (const DeclaredType& type : assembly.types) registration.Scan(type);
        }
    } catch (const std::logic_error& error) {
        // The scan goes on with the next assembly; any other error ends it.
        Log::Error("Assembly {}", assembly.name);
        Log::Error("{}", error.what());
    }
}

}  // namespace Kvo
