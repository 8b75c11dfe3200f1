/*
 * Stores and hands out one type-erased asset per named field. Store and Find both go through
 * IndexOf, which checks the name and the class, and that check is what makes the header's
 * static_cast from void* valid. A field has to be filled before it is read.
 */
#include "composition/ASettingsAssetInstaller.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace Composition {

std::size_t ASettingsAssetInstaller::IndexOf(std::string_view field, Platform::Di::TypeKey type) const {
    // Should a name occur twice, the first field wins and the later one is never reached.
    auto it = std::find_if(_fields.begin(), _fields.end(), [&](const Field& f) { return f.name == field; });
    if (it == _fields.end()) {
        throw Platform::Exception("[" + std::string(_installerName) + "] There is no field '" + std::string(field) +
                                  "'");
    }
    // The keys must be equal, so a base or derived class of the field's class is refused too.
    if (it->type != type) {
        throw Platform::Exception("[" + std::string(_installerName) + "] Field '" + std::string(field) + "' holds '" +
                                  std::string(it->type->name) + "', not '" + std::string(type->name) + "'");
    }
    return static_cast<std::size_t>(it - _fields.begin());
}

void ASettingsAssetInstaller::Store(std::string_view field, Platform::Di::TypeKey type, std::shared_ptr<void> asset) {
    // A new asset replaces the old one. A null asset is accepted here and leaves the field as if
    // unset, so the error comes later, from Find.
    _fields[IndexOf(field, type)].asset = std::move(asset);
}

void* ASettingsAssetInstaller::Find(std::string_view field, Platform::Di::TypeKey type) const {
    const Field& found = _fields[IndexOf(field, type)];
    if (!found.asset) {
        throw Platform::Exception("[" + std::string(_installerName) + "] Field '" + std::string(field) +
                                      "' holds no asset of '" + std::string(type->name) + "'",
                                  "Set every field's asset before the container runs the installer");
    }
    // The caller gets a bare pointer; the field's shared_ptr goes on holding the asset until Store
    // replaces it.
    return found.asset.get();
}

} // namespace Composition
