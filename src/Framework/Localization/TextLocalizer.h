#pragma once

#include "Engine/Interface/Text.h"
#include "Framework/Localization/TextKey.h"

namespace Kvo {

/// Shows a key's text on its object's label, and follows the changes of language.
class TextLocalizer : public Component {
public:
    static void Describe(Schema<TextLocalizer>& schema);

    /// Call it after changing the key of one that is enabled.
    virtual void Localize();

    TextKey localizationId;
    bool toUpperInvariant = false;

protected:
    void Awake() override;
    void OnEnable() override { Localize(); }
    virtual const TextKey& GetLocalizationId() const { return localizationId; }

    Ref<Text> text;

private:
    void OnLanguageChanged();
    void OverrideFontIfNeeded();
};

/// For a text that says "tap" on a touch screen and "click" elsewhere.
class MultiPlatformTextLocalizer : public TextLocalizer {
public:
    static void Describe(Schema<MultiPlatformTextLocalizer>& schema);

    TextKey pcLocalizationId;

private:
    const TextKey& GetLocalizationId() const override;
};

}  // namespace Kvo
