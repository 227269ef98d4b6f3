#pragma once

#include <vector>

#include "Framework/Core/KvoMono.h"
#include "Scripts/Levels/LevelBalancing.h"

namespace Kvo {
class BasePopupDialog;
}

/// Keeps its object out of some levels of a location, and out of all levels of the locations of which it
/// lists none. The object is written as inactive, and switched on as a level that shows it loads.
class LevelVisibility : public Kvo::KvoMono {
public:
    static void Describe(Schema<LevelVisibility>& schema);

    /// Logs an error that names those which must hide but were active.
    static void ApplyAllVisibilitiesFor(const AssetPtr<LevelBalancing>& level);
    static void HideAll();
    static void ShowAll();

    /// Closes the quit dialog; the first choice then leaves the level for the world map.
    static void OnQuitDialogAnswer(int choice);
    static Ref<Kvo::BasePopupDialog>& dialog();

    /// Nothing hides from no level.
    bool ShouldHide(const AssetPtr<LevelBalancing>& level) const;
    bool isHiddenFor(const AssetPtr<LevelBalancing>& level) const;

    /// True if the object was active although it must hide.
    virtual bool ApplyVisibilityFor(const AssetPtr<LevelBalancing>& level);
    virtual void SetInvisible() { GetGameObject().SetActive(false); }

    void SetHiddenFor(const AssetPtr<LevelBalancing>& level, bool hidden);

    /// Empties the list and shows the object.
    void Clear();

    void SanityCheck() override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<AssetPtr<LevelBalancing>> hiddenInThose;
};
