#pragma once

// What generated installers are made of: their manifest's rows as data, walked in order when the
// installer runs. Each row finds its class in a catalog by name; a row whose class is not
// registered binds nothing, a row whose class is registered binds it through the class's binder
// (platform/di/catalog). Nothing here names a class of the game.

#include "composition/ASettingsAssetInstaller.h"
#include "composition/InstallerEnums.h"
#include "composition/InstallerManifest.h"
#include "platform/di/catalog/ClassCatalog.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Platform::Di {
class Container;
}

namespace Composition::Rows {

// The options a manifest row gives, as bits of Row::flags.
enum ERowFlag : std::uint16_t {
    NonLazy = 1 << 0,
    Transient = 1 << 1,
    InterfacesOnly = 1 << 2,
    SelfOnly = 1 << 3,
    NewObject = 1 << 4,
    DebugOnly = 1 << 5,   // bound only in debug builds, as the application reports them
    ReleaseOnly = 1 << 6, // bound only in release builds
    Message = 1 << 7,     // a panel under the message canvas
    NoCallback = 1 << 8,  // a template's copies are not handed to the pool factory
};

// One row of a manifest, as the generator writes it.
struct Row {
    int line = 0;
    ERowKind kind = ERowKind::Bind;
    Zelk::InstallerGenerator::ExecutionPriority group = Zelk::InstallerGenerator::ExecutionPriority::None;
    std::int32_t order = 0;
    std::string_view label;
    std::string_view className;
    // Options, the factory's product and parameters, or the asset's field, as the manifest writes them.
    std::string_view detail;
    std::uint16_t flags = 0;
    std::string_view into;    // bind rows: the one consumer class the binding is visible to
    std::string_view field;   // rows over a settings field
    std::string_view product; // factory rows
    std::uint8_t params = 0;  // factory rows: creation parameters
};

// What a settings field holds: the class itself, a view's asset reference (panel rows) or an object
// template (template, single and overlay rows).
enum class EFieldHolds : std::uint8_t { Class, Reference, Template };

// A field a settings or prefabs installer declares (a plain `field` row declares one and binds nothing).
struct FieldRow {
    std::string_view field;
    std::string_view className;
    EFieldHolds holds = EFieldHolds::Class;
};

// Where rows come from, for the messages of a row that cannot bind.
struct Source {
    std::string_view installer;
    std::string_view file;
};

// Binds the rows in order. Rows over settings fields take their assets from the installer.
void Run(Platform::Di::Container& container, const ClassCatalog& catalog, const Source& source,
         std::span<const Row> rows, ASettingsAssetInstaller* installer = nullptr);

// The binder of each row's class in the catalog, or null, row for row. An installer runs at every
// load of its scene: it finds its binders once and walks them beside its rows.
std::vector<const ClassBinder*> Resolve(const ClassCatalog& catalog, std::span<const Row> rows);

// The same walk over binders Resolve found in that catalog for these rows.
void Run(Platform::Di::Container& container, const ClassCatalog& catalog, const Source& source,
         std::span<const Row> rows, std::span<const ClassBinder* const> binders,
         ASettingsAssetInstaller* installer = nullptr);

// The manifest as the catalog binds it: every row, with the type it binds or none.
InstallerManifest MakeManifest(const ClassCatalog& catalog, const Source& source, bool grouped,
                               std::span<const Row> rows);

// The fields whose class the catalog holds, in row order.
std::vector<ASettingsAssetInstaller::Field> MakeFields(const ClassCatalog& catalog, std::span<const FieldRow> fields);

} // namespace Composition::Rows
