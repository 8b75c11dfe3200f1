#pragma once

#include "composition/ASettingsAssetInstaller.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Composition {

// The base of the generated object-template and interface installers: a settings-asset installer
// whose rows bind databases, templates and panels from its fields. Adds nothing of its own; it
// marks the installers the generator made from their manifests.
class GeneratedSettingsAssetInstaller : public ASettingsAssetInstaller {
protected:
    GeneratedSettingsAssetInstaller(std::string_view installerName, std::vector<Field> fields)
        : ASettingsAssetInstaller(installerName, std::move(fields)) {}
};

} // namespace Composition
