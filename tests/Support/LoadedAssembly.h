#pragma once

#include <utility>

#include "Framework/AssemblyScanner/Assembly.h"

namespace Kvo {

/// An assembly that the program holds for as long as this lives.
class LoadedAssembly {
public:
    explicit LoadedAssembly(AssemblyInfo assembly) { LoadedAssemblies().push_back(std::move(assembly)); }
    ~LoadedAssembly() { LoadedAssemblies().pop_back(); }
    LoadedAssembly(const LoadedAssembly&) = delete;
    LoadedAssembly& operator=(const LoadedAssembly&) = delete;
};

}  // namespace Kvo
