#pragma once

#include "Job.h"

namespace Cook {

struct Report {
    int cooked = 0;
    std::vector<std::string> errors;
};

/// Makes `destination` hold exactly what the sources cook to, cooking only those that have changed. A
/// faulty source leaves nothing there and doesn't stop the others.
Report CookFolder(const Path& sources, const Path& destination);

}  // namespace Cook
