#pragma once

#include "Job.h"

namespace Cook {

/// Plays a tune in ABC notation into an Ogg file. It is a sound effect, unless a line says that it is music:
/// `%%cook loop`, `%%cook intro` (it stops at its last bar line) or `%%cook jingle` (it rings out).
void CookTune(Job& job);

/// Makes a sound effect from lines of SoX effects. Each line is a layer, and the layers are mixed. With a
/// line `%%cook loop SECONDS` it is a loop of that length instead, and what rings on past it is heard over
/// its beginning.
void CookSynth(Job& job);

}  // namespace Cook
