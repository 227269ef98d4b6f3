/*
 * Registers the settings asset with its fields and serves it, or a default object, through one
 * accessor.
 */
#include "Engine/EngineSettings.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Global.h"

namespace Engine {

ENGINE_REGISTER(EngineSettings);

void EngineSettings::Describe(Schema<EngineSettings>& schema) {
    schema.Field("title", &EngineSettings::title)
        .Field("firstScene", &EngineSettings::firstScene)
        .Field("layers", &EngineSettings::layers);
}

const EngineSettings& EngineSettings::Get() {
    // Holding the defaults beside the asset lets Get return a reference in both cases; a local
    // object would be gone by then.
    struct Loaded {
        AssetPtr<EngineSettings> settings = Resources::Load<EngineSettings>("EngineSettings");
        EngineSettings defaults;
    };
    const Loaded& loaded = Global<Loaded>();
    return loaded.settings ? *loaded.settings : loaded.defaults;
}

}  // namespace Engine
