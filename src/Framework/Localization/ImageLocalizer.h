#pragma once

#include <string>
#include <vector>

#include "Engine/Interface/Image.h"
#include "Engine/Platform/SystemLanguage.h"
#include "Framework/Prelude.h"

namespace Kvo {

/// A picture that differs from language to language.
class LocalizedImageConfig : public Asset {
public:
    struct LocalizedImageEntry {
        static void Describe(Schema<LocalizedImageEntry>& schema);

        SystemLanguage language = SystemLanguage::Unknown;
        AssetPtr<Sprite> sprite;
    };

    static void Describe(Schema<LocalizedImageConfig>& schema);

    /// None for a language without an entry.
    AssetPtr<Sprite> GetSprite(SystemLanguage language) const;

    std::string key;  // a note for the designers
    std::vector<LocalizedImageEntry> entries;
};

/// Shows the current language's picture. In a language that has none, the image stays as it is.
class ImageLocalizer : public Component {
public:
    static void Describe(Schema<ImageLocalizer>& schema);

    void Localize();

private:
    void Awake() override;
    void OnEnable() override { Localize(); }
    void OnDestroy() override;

    Ref<Image> image;
    AssetPtr<LocalizedImageConfig> config;
};

}  // namespace Kvo
