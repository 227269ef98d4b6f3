#pragma once

#include "Job.h"

namespace Cook {

/// Cooks Art/Ui.svg into the atlas Art/Ui.png and, for each sprite, the asset Art/Ui/<id>.yaml. A big
/// sprite gets a picture of its own beside its asset.
void CookSheet(Job& job);

}  // namespace Cook
