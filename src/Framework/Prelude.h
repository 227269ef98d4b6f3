#pragma once

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"

// The engine's vocabulary is the game's own: everything above it writes Ref, Routine and Vector2 bare.
using namespace Engine;
