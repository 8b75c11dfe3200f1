#pragma once

#include "platform/di/Installer.h"
#include "platform/di/TypeName.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Composition {

// An installer of settings assets: data set outside code (the template's editor, a test), one
// asset per field, bound when the installer runs. The installer holds the assets, so install it
// as a shared installer (Container::Install(std::shared_ptr)) to keep them as long as the container.
class ASettingsAssetInstaller : public Platform::Di::IInstaller {
public:
    struct Field {
        std::string_view name;
        Platform::Di::TypeKey type = nullptr;
        std::shared_ptr<void> asset;
    };

    // Sets the asset of a field. Throws when the installer has no such field or the field holds
    // another class.
    template <typename T>
    void Set(std::string_view field, std::shared_ptr<T> asset) {
        Store(field, Platform::Di::TypeOf<T>(), std::static_pointer_cast<void>(std::move(asset)));
    }

    // The same for an asset whose class the caller knows only by its key (read from content).
    void SetAsset(std::string_view field, Platform::Di::TypeKey type, std::shared_ptr<void> asset) {
        Store(field, type, std::move(asset));
    }

    // The asset of a field; throws when it was never set (missing configuration).
    template <typename T>
    T& AssetOf(std::string_view field) const {
        return *static_cast<T*>(Find(field, Platform::Di::TypeOf<T>()));
    }
    // The same for a class known by its key (a row's class in the catalog).
    void* AssetOf(std::string_view field, Platform::Di::TypeKey type) const { return Find(field, type); }

    const std::vector<Field>& Fields() const { return _fields; }

protected:
    ASettingsAssetInstaller(std::string_view installerName, std::vector<Field> fields)
        : _installerName(installerName), _fields(std::move(fields)) {}

private:
    void Store(std::string_view field, Platform::Di::TypeKey type, std::shared_ptr<void> asset);
    void* Find(std::string_view field, Platform::Di::TypeKey type) const;
    std::size_t IndexOf(std::string_view field, Platform::Di::TypeKey type) const;

    std::string_view _installerName;
    std::vector<Field> _fields;
};

} // namespace Composition
