#pragma once

#include "composition/InstallerEnums.h"

#include "platform/di/TypeName.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Composition {

// Asset and after: a settings installer's rows, each over one field. Panel (an interface panel by
// its asset reference), Template (a new copy of an object template per injection), SingleTemplate
// (one shared copy), Overlay (one shared copy of a template deactivated at binding), AssetInstaller
// (the installer a field holds, run at its position).
enum class ERowKind : std::uint8_t {
    Bind,
    Factory,
    SubInstaller,
    Asset,
    Panel,
    Template,
    SingleTemplate,
    Overlay,
    AssetInstaller
};

// One row of an installer's manifest as the build saw it: what it declares and, when its class
// exists, the type it binds.
struct ManifestRow {
    int line = 0;
    ERowKind kind = ERowKind::Bind;
    Zelk::InstallerGenerator::ExecutionPriority group = Zelk::InstallerGenerator::ExecutionPriority::None;
    std::int32_t order = 0;
    std::string_view label;
    std::string_view className;
    // Options, the factory's product and parameters, or the asset's field, as the manifest writes them.
    std::string_view detail;
    Platform::Di::TypeKey bound = nullptr;
};

struct InstallerManifest {
    std::string_view installer; // the generated class, e.g. "GameplayInstaller"
    std::string_view file;      // the manifest file name
    bool grouped = false;       // rows in priority groups (a static installer) or one list
    std::vector<ManifestRow> rows;

    std::size_t BoundCount() const;
};

// Per installer, the rows bound against the rows declared (per group where it has groups),
// followed by the bound rows' classes, and the rows bound against declared over all of them: the
// gap that shrinks as subsystems land.
std::string BindingsReport(const std::vector<const InstallerManifest*>& manifests);

} // namespace Composition
