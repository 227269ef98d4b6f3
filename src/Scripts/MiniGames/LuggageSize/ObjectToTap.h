#pragma once

#include <vector>

#include "Engine/Assets/Callbacks.h"
#include "Framework/Core/KvoMono.h"

namespace LuggageSizeMiniGame {

/// Something sticking out of a bag, which a tap tucks away. Its button calls Tap.
class ObjectToTap : public Kvo::KvoMono {
public:
    static void Describe(Schema<ObjectToTap>& schema);

    /// Tells whoever listens that it was tapped.
    void Tap();
    /// Takes it out of sight, with what goes with it.
    void Hide();

    Callbacks<Ref<ObjectToTap>> onTap;
    std::vector<Ref<GameObject>> linkedObjects;  // hidden together with it
};

/// What sticks out of one bag, in the order in which a game takes them.
class ObjectToTapManager : public Kvo::KvoMono {
public:
    static void Describe(Schema<ObjectToTapManager>& schema);

    /// Puts the first `count` in play (at least one, at most all) and hides the rest; returns those in play.
    std::vector<Ref<ObjectToTap>> SetObjectCount(int count);

    std::vector<Ref<ObjectToTap>> objectsToTap;
};

}  // namespace LuggageSizeMiniGame
