#pragma once

#include <string>
#include <string_view>

#include "Framework/Prelude.h"

namespace Kvo {

/// The content folder of an AssetSingleton, which declares it as
///     static constexpr Kvo::ScriptableSingletonFolderAttribute storedIn{"Parameters"};
struct ScriptableSingletonFolderAttribute {
    const char* folder;
};

/// Whether a logged warning is the one that a singleton took long to load. That time says as much about
/// how busy the machine was as about the asset, so a check of the content passes over it.
bool IsSlowSingletonWarning(std::string_view message);

namespace Internal {
AssetPtr<Asset> LoadSingleton(const TypeInfo& type, const std::string& path);
}

/// The one design asset of its class, in a file named after the class; loaded on first use.
template <class T>
class AssetSingleton : public Asset {
public:
    /// None, with a warning, while the file is missing.
    static const AssetPtr<T>& Instance() {
        if (!instance())
            instance() = std::static_pointer_cast<const T>(Internal::LoadSingleton(TypeOf<T>(), PathName()));
        return instance();
    }

    /// The instance, for the many callers that can't do without it: throws while it is missing.
    static const T& Get() {
        if (const auto& loaded = Instance()) return *loaded;
        throw EmptyRefError();
    }

    static bool HasAsset() {
        if (!instance()) instance() = Resources::Load<T>(PathName());
        return instance() != nullptr;
    }

    static std::string PathName() {
        if constexpr (requires { T::storedIn; })
            return fmt::format("{}/{}", T::storedIn.folder, TypeOf<T>().name);
        return TypeOf<T>().name;
    }

    static void Refresh() { instance() = nullptr; }

private:
    static AssetPtr<T>& instance() {
        struct Holder {
            AssetPtr<T> instance;
        };
        return Global<Holder>().instance;
    }
};

}  // namespace Kvo
