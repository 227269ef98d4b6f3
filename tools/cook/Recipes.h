#pragma once

#include "Job.h"

namespace Cook {

/// How the sources of one extension are cooked.
struct Recipe {
    std::string_view extension;
    void (*cook)(Job&);

    /// A file of this name is not cooked itself, but goes into every source in its folder and below.
    std::string_view sharedFile;
};

/// None for an extension that is no kind of content.
const Recipe* FindRecipe(const Path& source);

}  // namespace Cook
