/*
 * Turns rows of installer data into container bindings. Both Run overloads walk the rows in order
 * and hand each one with a registered class to BindRow, which picks a function of the class's
 * binder by row kind. Rows over settings fields also draw their asset from the installer passed
 * in. A class missing from the catalog is skipped quietly, while a row that contradicts its
 * registered class ends in Refuse, which throws. MakeFields and MakeManifest read the same
 * catalog, so declared fields and reported rows follow the same registrations as the bindings.
 */
#include "composition/InstallRows.h"

#include "composition/ObjectTemplateAsset.h"

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/SceneObject.h"
#include "startup/pools/PoolFactoryProcessor.h"
#include "ui/framework/simpleui/UiBindExtensions.h"

#include <string>
#include <utility>

namespace Composition::Rows {

namespace {

using Platform::Di::Container;

// What the field of a panel row holds, and of a template, single template or overlay row.
using PanelField = Platform::Engine::AssetReference;
using TemplateField = ObjectTemplateAsset;

[[noreturn]] void Refuse(const Source& source, const Row& row, const std::string& what) {
    throw Platform::Exception("[" + std::string(source.installer) + "] Row '" + std::string(row.className) + "' (" +
                              std::string(source.file) + ":" + std::to_string(row.line) + ") " + what);
}

// Without either build flag the application is never resolved, so such rows work before
// IApplication is bound. ReleaseOnly alone in a release build compares false with false and binds;
// in a debug build it compares true with false and does not. With both flags set, DebugOnly
// decides.
bool InBuild(Container& container, std::uint16_t flags) {
    if ((flags & (DebugOnly | ReleaseOnly)) == 0) return true;
    const bool debug = container.Resolve<Platform::Engine::IApplication>().IsDebugBuild();
    return debug == ((flags & DebugOnly) != 0);
}

// Flags 5, for example, is NonLazy (1) plus InterfacesOnly (4), giving those two options and
// leaving the others false. The build, panel and callback flags are not carried over; BindRow
// reads them itself.
BindOptions OptionsOf(const Row& row, Platform::Di::TypeKey into) {
    BindOptions options;
    options.nonLazy = (row.flags & NonLazy) != 0;
    options.transient = (row.flags & Transient) != 0;
    options.interfacesOnly = (row.flags & InterfacesOnly) != 0;
    options.selfOnly = (row.flags & SelfOnly) != 0;
    options.into = into;
    return options;
}

// Lets a table without field rows run with a null installer: the pointer is only demanded once a
// row needs an asset.
ASettingsAssetInstaller& InstallerOf(const Source& source, const Row& row, ASettingsAssetInstaller* installer) {
    if (installer == nullptr) Refuse(source, row, "binds a settings field outside a settings installer");
    return *installer;
}

// The binder's function pointers are optional, and a null one means the class does not support
// that kind of binding. Each case therefore checks its pointer before calling it and refuses the
// row otherwise.
void BindRow(Container& container, const ClassCatalog& catalog, const Source& source, const Row& row,
             const ClassBinder& binder, ASettingsAssetInstaller* installer) {
    switch (row.kind) {
    case ERowKind::Bind: {
        Platform::Di::TypeKey into = nullptr;
        if (!row.into.empty()) {
            const ClassBinder* consumer = catalog.Find(row.into);
            // A binding nothing can receive is no binding.
            if (consumer == nullptr) return;
            into = consumer->type;
        }
        // Comes before the pointer checks, so a DebugOnly row whose class cannot be built is
        // refused in debug builds and passes unnoticed in release builds.
        if (!InBuild(container, row.flags)) return;
        if ((row.flags & NewObject) != 0) {
            if (binder.bindOnNewObject == nullptr) Refuse(source, row, "is made on a new scene object: a behaviour");
            binder.bindOnNewObject(container, row.className, OptionsOf(row, into));
        } else {
            if (binder.bind == nullptr) Refuse(source, row, "names a class the container cannot build");
            binder.bind(container, binder, OptionsOf(row, into));
        }
        return;
    }
    case ERowKind::Factory: {
        if (binder.bindFactory == nullptr) {
            Refuse(source, row, "is a factory row: its class derives from Platform::Di::Factory");
        }
        // Catches a factory whose signature changed after its row was written. A row with params 2
        // over a factory taking 1 is refused with "(1, not 2)".
        if (binder.factoryParams != row.params) {
            Refuse(source, row,
                   "takes another number of creation parameters than its row (" + std::to_string(binder.factoryParams) +
                       ", not " + std::to_string(row.params) + ")");
        }
        // The product can only be compared when it is registered too; an unregistered product
        // skips the check and the factory is still bound.
        if (const ClassBinder* product = catalog.Find(row.product); product != nullptr) {
            if (product->type != binder.factoryProduct) {
                Refuse(source, row, "makes another product than its row names ('" + std::string(row.product) + "')");
            }
        }
        binder.bindFactory(container);
        return;
    }
    case ERowKind::SubInstaller:
        if (binder.install == nullptr) Refuse(source, row, "is a sub-installer row: its class has a static Install");
        // Runs the whole sub-installer in place on the same container, so its bindings come before
        // those of the rows that follow.
        binder.install(container);
        return;
    case ERowKind::Asset: {
        // The asset comes back untyped and is looked up under the binder's own type, the same key
        // MakeFields declares for EFieldHolds::Class. The two must agree, as bindInstance receives
        // only a void pointer.
        void* asset = InstallerOf(source, row, installer).AssetOf(row.field, binder.type);
        if (binder.bindInstance == nullptr) Refuse(source, row, "names a class that cannot be bound as an asset");
        binder.bindInstance(container, asset, OptionsOf(row, nullptr));
        return;
    }
    case ERowKind::Panel: {
        // The field holds a reference to the view and not the panel class, so it must be declared
        // as EFieldHolds::Reference for this type to match.
        const auto& reference = InstallerOf(source, row, installer).AssetOf<PanelField>(row.field);
        if (binder.bindPanel == nullptr) {
            Refuse(source, row, "is a panel row: its area registers the class with Tarvesk::Windows::AddPanel");
        }
        binder.bindPanel(container, reference, (row.flags & Message) != 0);
        return;
    }
    case ERowKind::Template:
    case ERowKind::SingleTemplate: {
        const TemplateField& from = InstallerOf(source, row, installer).AssetOf<TemplateField>(row.field);
        if (binder.bindFromTemplate == nullptr) Refuse(source, row, "is found on a template copy: a behaviour");
        BindOptions options;
        if (row.kind == ERowKind::Template) {
            // A new copy at every injection, each handed to the pool factory of the container this row
            // bound into (resolved anew every time, so the factory bound after the installer ran serves
            // too); without the callback nothing else sees it.
            options.transient = true;
            if ((row.flags & NoCallback) == 0) {
                // Captures the container and the binder by reference, and the callback runs at
                // later injections. Both must therefore outlive every copy made through this
                // binding; the row itself is not captured and may go away.
                options.onInstantiated = [&container, &binder](const Platform::Di::InjectContext&, void* made) {
                    container.Resolve<Zelk::IPoolFactory>().Process(*binder.asBehaviour(made));
                };
            }
        }
        binder.bindFromTemplate(container, TemplateSource{from.Build, {}}, options);
        return;
    }
    case ERowKind::Overlay: {
        // The template is deactivated now, and its one shared copy starts inactive under the interface
        // canvas.
        TemplateField& overlay = InstallerOf(source, row, installer).AssetOf<TemplateField>(row.field);
        if (binder.bindFromTemplate == nullptr) Refuse(source, row, "is found on a template copy: a behaviour");
        // Has to be tested before the wrapping below: the lambda around an empty Build would
        // itself count as set, and the failure would only appear when the copy is made.
        if (!overlay.Build) Refuse(source, row, "has no view template");
        // Writes to the installer's own asset through a non-const reference, so the change
        // outlasts this call. Running the row again simply sets the same value.
        overlay.Active = false;
        // Build is captured by value, so the source does not depend on the asset staying alive.
        // SetActive comes after build, which leaves the copy inactive whatever build did to it.
        TemplateSource inactive{[build = overlay.Build](Platform::Engine::SceneObject& copy) {
                                    build(copy);
                                    copy.SetActive(false);
                                },
                                &Imra::SimpleUi::UiBindExtensions::ParentGetter};
        binder.bindFromTemplate(container, inactive, {});
        return;
    }
    case ERowKind::AssetInstaller: {
        void* asset = InstallerOf(source, row, installer).AssetOf(row.field, binder.type);
        if (binder.asInstaller == nullptr) Refuse(source, row, "is a sub-installer field: it holds an installer");
        // The nested installer works on its own fields but binds into the same container, at this
        // row's place in the order.
        binder.asInstaller(asset)->InstallBindings(container);
        return;
    }
    }
}

} // namespace

// There is no rollback: if the third row is refused, the first two stay bound and the exception
// leaves the loop.
void Run(Container& container, const ClassCatalog& catalog, const Source& source, std::span<const Row> rows,
         ASettingsAssetInstaller* installer) {
    for (const Row& row : rows) {
        if (const ClassBinder* binder = catalog.Find(row.className)) {
            BindRow(container, catalog, source, row, *binder, installer);
        }
    }
}

// Unregistered classes keep their place as null, because the overload below pairs binders and rows
// by index. The pointers lead into the catalog, so its entries must stay where they are while the
// result is in use.
std::vector<const ClassBinder*> Resolve(const ClassCatalog& catalog, std::span<const Row> rows) {
    std::vector<const ClassBinder*> binders;
    binders.reserve(rows.size());
    for (const Row& row : rows) binders.push_back(catalog.Find(row.className));
    return binders;
}

void Run(Container& container, const ClassCatalog& catalog, const Source& source, std::span<const Row> rows,
         std::span<const ClassBinder* const> binders, ASettingsAssetInstaller* installer) {
    // Only the lengths are compared. Binders from another table of equal size would pass and bind
    // the wrong classes, so keep each result with the rows it came from.
    VARNHOLT_ASSERT(binders.size() == rows.size(), "A table's binders are resolved from its own rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The catalog is still needed here, since BindRow looks up the consumer and product names,
        // which Resolve does not cover.
        if (binders[i] != nullptr) BindRow(container, catalog, source, rows[i], *binders[i], installer);
    }
}

InstallerManifest MakeManifest(const ClassCatalog& catalog, const Source& source, bool grouped,
                               std::span<const Row> rows) {
    InstallerManifest manifest{source.installer, source.file, grouped, {}};
    manifest.rows.reserve(rows.size());
    for (const Row& row : rows) {
        // A null BoundType marks the row as not bound in the counts. Row flags are not passed to
        // it, so the result does not depend on the build.
        manifest.rows.push_back({row.line, row.kind, row.group, row.order, row.label, row.className, row.detail,
                                 catalog.BoundType(row.className, row.into)});
    }
    return manifest;
}

std::vector<ASettingsAssetInstaller::Field> MakeFields(const ClassCatalog& catalog, std::span<const FieldRow> fields) {
    std::vector<ASettingsAssetInstaller::Field> declared;
    declared.reserve(fields.size());
    for (const FieldRow& field : fields) {
        const ClassBinder* binder = catalog.Find(field.className);
        // Run skips rows of the same unregistered class, so the field left out here is not asked
        // for by them.
        if (binder == nullptr) continue;
        // The declared type must be the one BindRow later asks AssetOf for: the class itself for
        // asset rows, PanelField for panels, TemplateField for template and overlay rows.
        switch (field.holds) {
        case EFieldHolds::Class:
            declared.push_back({field.field, binder->type, nullptr});
            break;
        case EFieldHolds::Reference:
            declared.push_back({field.field, Platform::Di::TypeOf<PanelField>(), nullptr});
            break;
        case EFieldHolds::Template:
            declared.push_back({field.field, Platform::Di::TypeOf<TemplateField>(), nullptr});
            break;
        }
    }
    return declared;
}

} // namespace Composition::Rows
