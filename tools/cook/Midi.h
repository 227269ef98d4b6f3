#pragma once

#include "Job.h"

namespace Cook {

/// The seconds that the tune of a file from abc2midi lasts, in whole eighth notes and with its closing
/// rests. Throws unless it keeps one tempo.
double MidiLength(const Path& file);

}  // namespace Cook
