#pragma once

#include <string>

#include "Framework/Prelude.h"

namespace Kvo {

/// The content folder of an AssetSingleton, which declares it as
///     static constexpr Kvo::ScriptableSingletonFolderAttribute storedIn{"Parameters"};
struct ScriptableSingletonFolderAttribute {
    const char* folder;
};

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
