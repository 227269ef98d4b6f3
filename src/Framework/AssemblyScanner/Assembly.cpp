/*
 * Keeps the table of assemblies, types and static methods that the scanner reads, filled by static
 * initialisers through DeclareStaticMethod.
 */
#include "Framework/AssemblyScanner/Assembly.h"

#include <algorithm>

namespace Kvo {

// Being local, the table is made on first use, so it is there whichever source file's initialisers
// run first.
std::deque<AssemblyInfo>& LoadedAssemblies() {
    // Facts of the program rather than state of a game, so no Global: they outlive every engine.
    static std::deque<AssemblyInfo> assemblies{
        {std::string(engineName)}, {"Game.Framework"}, {"Game.Scripts"}};
    return assemblies;
}

bool DeclareStaticMethod(std::string_view assembly, std::string_view declaringType, StaticMethod method) {
    std::deque<AssemblyInfo>& assemblies = LoadedAssemblies();
    auto layer = std::ranges::find(assemblies, assembly, &AssemblyInfo::name);
    // A new name goes to the end, which leaves the order of the layers above as it is.
    if (layer == assemblies.end()) layer = assemblies.insert(layer, {std::string(assembly)});
    auto type = std::ranges::find(layer->types, declaringType, &DeclaredType::name);
    if (type == layer->types.end())
        type = layer->types.insert(type, DeclaredType(std::string(declaringType)));
    type->Add(std::move(method));
    // Gives the macro a value to initialise its variable with, which is what makes the call run.
    return true;
}

DeclaredType::DeclaredType(std::string name, std::vector<StaticMethod> methods) : name(std::move(name)) {
    for (StaticMethod& method : methods) Add(std::move(method));
}

void DeclaredType::Add(StaticMethod method) {
    method.declaringType = name;
    methods.push_back(std::move(method));
}

}  // namespace Kvo
