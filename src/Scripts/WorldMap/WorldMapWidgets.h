#pragma once

#include "Engine/Interface/Image.h"
#include "Framework/Core/KvoMono.h"

/// A button of the map that plays the game's intro again.
class WorldMapPlayIntroButton : public Kvo::KvoMono {
public:
    static void Describe(Schema<WorldMapPlayIntroButton>& schema);

    void OnButtonPressed();
};

/// What a locked part of the map is covered with. It only holds the pieces, for animations to move.
class WorldMapLockPanel : public Kvo::KvoMono {
public:
    static void Describe(Schema<WorldMapLockPanel>& schema);

private:
    Ref<Image> lockImage;
    Ref<GameObject> lockPanel;
};
