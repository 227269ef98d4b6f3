#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Framework/AssemblyScanner/Assembly.h"

namespace Kvo {

/// True for an assembly to skip.
using AssemblyPredicate = std::function<bool(const AssemblyInfo&)>;
using AssemblyFilterMethod = bool (*)(const AssemblyInfo&);

/// A function handed the types of a scan, known in the logs by the method it stands for.
template <class... UserData>
struct TypeProcessor {
    std::string declaringType;
    std::string methodName;
    std::function<void(const DeclaredType&, UserData...)> function;
};

/// One registration of the scanner: a processor, with its user object if it takes one.
class ScanParameters {
public:
    ScanParameters(TypeProcessor<> processType, AssemblyPredicate assemblyFilterOut);
    ScanParameters(TypeProcessor<std::any&> processTypeUserData, std::any userData,
                   AssemblyPredicate assemblyFilterOut);

    /// Hands the type to the processor. Whatever the processor throws is logged and goes no further.
    void Scan(const DeclaredType& type);

    std::string ToString() const;

    AssemblyPredicate m_assemblyFilterOutOut;
    TypeProcessor<std::any&> m_processTypeUserData;
    std::any m_userData;
    TypeProcessor<> m_processType;
};

/// Walks every type of every assembly of the program and hands each to the processors registered for the
/// next scan. Its first scan also finds the processors that types declare (ProcessTypeAttribute); they
/// run in that scan and are kept for the whole run, while each later scan runs only what was registered
/// since the one before. Nothing a processor throws stops a scan.
class AssemblyScanner {
public:
    /// On a static method taking one `const DeclaredType&`: a processor of every type of the program.
    struct ProcessTypeAttribute {
        /// The static method of `type` of the filter's name, taking an assembly and returning true to skip
        /// it; none if there is no such method. Found on the first call.
        AssemblyFilterMethod AssemblyFilter(const DeclaredType& type) const;

        std::string assemblyFilterName;
        mutable std::optional<AssemblyFilterMethod> assemblyFilter;
    };

    static void Register(TypeProcessor<> processType, AssemblyPredicate assemblyFilterOut = {});
    static void Register(TypeProcessor<std::any&> processTypeUserData, std::any userData,
                         AssemblyPredicate assemblyFilterOut = {});

    /// Runs at once; `onDone` runs at the end of this scan, or of the one already running.
    static void Scan(std::function<void()> onDone = {});

    /// Filters that skip all but the game's own assemblies, and also keep the engine's.
    static bool OnlyProject(const AssemblyInfo& assembly);
    static bool OnlyProjectAndEngine(const AssemblyInfo& assembly);

private:
    static void Discover(const DeclaredType& type);
    static void Pass();
    static void ScanAssembly(const AssemblyInfo& assembly, std::vector<ScanParameters>& registrations);
};

}  // namespace Kvo
