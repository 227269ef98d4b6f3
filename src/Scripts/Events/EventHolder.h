#pragma once

#include "Scripts/Events/EventTypes.h"

namespace Kvo {

/// Every event of the game, as a field. GameEventSystem owns the only one.
struct EventHolder {
#define GAME_EVENT(Event, name) Event name;
#include "Scripts/Events/EventList.inc"
#undef GAME_EVENT
};

}  // namespace Kvo
