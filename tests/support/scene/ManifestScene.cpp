/*
 * Turns installer rows into a runnable test scene: it picks rows by area or class name, binds them
 * into a child container of the project, and then drives the systems they bring. AddRow and
 * AddReplacement only record wishes in the shared Impl. Build does the work, binding the contexts,
 * walking the rows, building both containers and sorting the systems by phase. The phase methods
 * then loop over those sorted lists, so they throw until Build has finished, while AddRow,
 * AddReplacement and a second Build throw after it.
 */
#include "support/scene/ManifestScene.h"

#include "composition/AuraInstaller.h"
#include "composition/GameCatalog.h"
#include "composition/GameplayInstaller.h"
#include "composition/InstallRows.h"
#include "composition/InstallerManifest.h"
#include "composition/MapInstaller.h"
#include "composition/TalmisInstaller.h"
#include "ecs/Contexts.h"
#include "ecs/ContextsInstaller.h"
#include "platform/core/Exception.h"
#include "platform/di/catalog/ClassCatalog.h"
#include "platform/ecs/Systems.h"

#include <algorithm>
#include <utility>

namespace Support::Scene {

namespace {

using Composition::ClassBinder;
using Composition::Rows::Row;
using Platform::Di::TypeKey;

// The result only views the names and rows, so whatever backs them must outlive the Build that
// reads them.
InstallerRows RowsOf(const Composition::InstallerManifest& manifest, std::span<const Row> rows) {
    return {manifest.installer, manifest.file, rows};
}

// Whether the row's class is bound under the contract: it is bound alone in a container of its own,
// whose listing names each binding's contracts, so nothing is built and no scene is touched.
bool BindsContract(const Row& row, const ClassBinder& binder, TypeKey contract) {
    Platform::Di::Container probe("ManifestScene probe");
    if (row.kind == Composition::ERowKind::Factory && binder.bindFactory != nullptr) {
        binder.bindFactory(probe);
    } else if (row.kind == Composition::ERowKind::Bind && binder.bind != nullptr) {
        Composition::BindOptions options;
        // The row's own flags go to the probe, so the listing shows the contracts of this row
        // rather than those of default options.
        options.interfacesOnly = (row.flags & Composition::Rows::InterfacesOnly) != 0;
        options.selfOnly = (row.flags & Composition::Rows::SelfOnly) != 0;
        binder.bind(probe, binder, options);
    } else {
        // A row of another kind, or one whose binder lacks the matching function, never matches a
        // fake.
        return false;
    }
    const std::string listing = probe.DumpBindings();
    // The name is searched for with a separator on both sides. In "  0: IRun, IStop -> Walker
    // (...)", IStop is found as ", IStop -> ", while a bare search would also accept IStopAll. The
    // class name after the arrow never counts as a contract, since "-> " is no accepted start.
    const std::string name(contract->name);
    // Each binding's line: "  <index>: <contract>, <contract> -> <class> (<lifetime>)".
    for (const char* before : {": ", ", "}) {
        for (const char* after : {", ", " -> "}) {
            if (listing.find(before + name + after) != std::string::npos) return true;
        }
    }
    return false;
}

} // namespace

std::vector<InstallerRows> GameplayScene() {
    return {RowsOf(Ecs::GameplayInstallerManifest(), Ecs::GameplayInstallerRows()),
            RowsOf(Ecs::AuraInstallerManifest(), Ecs::AuraInstallerRows()),
            RowsOf(Ecs::TalmisInstallerManifest(), Ecs::TalmisInstallerRows())};
}

std::vector<InstallerRows> MapScene() {
    return {RowsOf(Ecs::MapInstallerManifest(), Ecs::MapInstallerRows()),
            RowsOf(Ecs::TalmisInstallerManifest(), Ecs::TalmisInstallerRows())};
}

// Held behind a pointer, so moving a ManifestScene leaves the containers where they are and the
// scene reference and system pointers stay valid. A scene that was moved from has no Impl and can
// only be assigned to or destroyed.
struct ManifestScene::Impl {
    struct Replacement {
        TypeKey contract = nullptr;
        // Replace captures the fake by reference here, so the object must still exist when Build
        // makes this call.
        std::function<void(Platform::Di::Container&)> bind;
        std::string row; // the row it stands in for, once found
    };

    std::vector<std::string> areas;
    std::vector<std::string> rows; // besides the areas'
    std::vector<InstallerRows> installers;
    Platform::Di::Container project{"Project"};
    // Must stay declared after project, whose CreateChild makes it during member initialization.
    Platform::Di::Container& scene = project.CreateChild("Scene");
    std::vector<Replacement> replacements;
    std::vector<std::string> bound;
    // Not owned: these come from the scene container and stay empty until GatherSystems runs. The
    // three lists below point to the same objects through their phase interfaces.
    std::vector<Platform::Ecs::ISystem*> systems;
    std::vector<Platform::Ecs::IInitializeSystem*> initializeSystems;
    std::vector<Platform::Ecs::IExecuteSystem*> executeSystems;
    std::vector<Platform::Ecs::ICleanupSystem*> cleanupSystems;
    // Set as the last step of Build, so when Build throws the phase methods still refuse to run.
    bool built = false;

    // Gives names.size() when the name is absent, which BindRows tests for, and the first index
    // when it is listed twice.
    static std::size_t IndexOf(const std::vector<std::string>& names, std::string_view name) {
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    // The fake whose contract the row binds, or null; two rows for one fake are refused.
    Replacement* ReplacementOf(const InstallerRows& installer, const Row& row, const ClassBinder& binder) {
        Replacement* found = nullptr;
        for (Replacement& replacement : replacements) {
            if (!BindsContract(row, binder, replacement.contract)) continue;
            // A filled row means an earlier row already took this fake. If rows A and B both bind
            // the contract, A fills it and B throws here; otherwise the fake would be bound twice.
            if (!replacement.row.empty()) {
                throw Platform::Exception("[ManifestScene] Both '" + replacement.row + "' and '" +
                                          std::string(row.className) + "' (" + std::string(installer.file) + ":" +
                                          std::to_string(row.line) + ") bind '" +
                                          std::string(replacement.contract->name) + "': a fake replaces one row");
            }
            // The search goes on after a match to get here: stopping at the first would hide that
            // one row answers to two fakes, including two given for the same contract.
            if (found != nullptr) {
                throw Platform::Exception("[ManifestScene] Row '" + std::string(row.className) + "' binds both '" +
                                          std::string(found->contract->name) + "' and '" +
                                          std::string(replacement.contract->name) + "': one fake replaces it");
            }
            found = &replacement;
        }
        return found;
    }

    void BindRows() {
        const Composition::ClassCatalog& catalog = Composition::GameCatalog();
        std::vector<bool> areaUsed(areas.size(), false);
        std::vector<bool> rowUsed(rows.size(), false);
        for (const InstallerRows& installer : installers) {
            const Composition::Rows::Source source{installer.installer, installer.file};
            for (const Row& row : installer.rows) {
                const ClassBinder* binder = catalog.Find(row.className);
                // A class the catalog does not know is skipped before it is marked, so naming it
                // through AddRow ends in the "registered" failure below.
                if (binder == nullptr) continue;
                const std::size_t area = IndexOf(areas, binder->area);
                const std::size_t named = IndexOf(rows, row.className);
                // Both indexes at their list's size means that neither an area nor a name picked
                // the row. With two areas and no added rows, that is 2 and 0.
                if (area == areas.size() && named == rows.size()) continue;
                // Marked before the fake is looked up, so an area whose only row is replaced still
                // counts as used.
                if (area < areas.size()) areaUsed[area] = true;
                if (named < rows.size()) rowUsed[named] = true;
                if (Replacement* replacement = ReplacementOf(installer, row, *binder)) {
                    replacement->row = std::string(row.className);
                    replacement->bind(scene);
                    continue;
                }
                // Rows run one at a time, so that a fake bound in between lands exactly at its
                // row's place in the binding order.
                Composition::Rows::Run(scene, catalog, source, std::span(&row, 1));
                bound.emplace_back(row.className);
            }
        }
        // Without these checks a misspelled area or class would quietly give a scene with fewer
        // systems.
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (!areaUsed[i]) {
                throw Platform::Exception("[ManifestScene] No row of the scene's installers is of area '" + areas[i] +
                                          "'");
            }
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rowUsed[i]) {
                throw Platform::Exception("[ManifestScene] No row of the scene's installers binds a registered '" +
                                          rows[i] + "'");
            }
        }
        // Only picked rows are tried against the fakes, so one meant for a row outside the named
        // areas and added classes fails here.
        for (const Replacement& replacement : replacements) {
            if (replacement.row.empty()) {
                throw Platform::Exception("[ManifestScene] No row of the named areas binds '" +
                                          std::string(replacement.contract->name) + "', so no fake replaces it");
            }
        }
    }

    void GatherSystems() {
        systems = scene.ResolveAll<Platform::Ecs::ISystem>();
        for (Platform::Ecs::ISystem* system : systems) {
            // The tests are independent: a system with several phases enters several lists, each
            // keeping the binding order.
            if (auto* s = dynamic_cast<Platform::Ecs::IInitializeSystem*>(system)) initializeSystems.push_back(s);
            if (auto* s = dynamic_cast<Platform::Ecs::IExecuteSystem*>(system)) executeSystems.push_back(s);
            if (auto* s = dynamic_cast<Platform::Ecs::ICleanupSystem*>(system)) cleanupSystems.push_back(s);
        }
    }

    void CheckBuilt(const char* what) const {
        if (!built) throw Platform::Exception(std::string("[ManifestScene] ") + what + " needs the scene built");
    }
};

ManifestScene::ManifestScene(std::vector<std::string> areas, std::vector<InstallerRows> installers)
    : _impl(std::make_unique<Impl>()) {
    _impl->areas = std::move(areas);
    _impl->installers = std::move(installers);
}

// Defaulted here, where Impl is complete, because unique_ptr cannot delete the type the header
// only declares.
ManifestScene::~ManifestScene() = default;
ManifestScene::ManifestScene(ManifestScene&&) noexcept = default;
ManifestScene& ManifestScene::operator=(ManifestScene&&) noexcept = default;

ManifestScene& ManifestScene::AddRow(std::string className) {
    if (_impl->built) throw Platform::Exception("[ManifestScene] The scene is built: it takes no more rows");
    _impl->rows.push_back(std::move(className));
    return *this;
}

void ManifestScene::AddReplacement(TypeKey contract, std::function<void(Platform::Di::Container&)> bind) {
    if (_impl->built) throw Platform::Exception("[ManifestScene] The scene is built: it takes no more fakes");
    // The empty row name marks the fake as not yet placed.
    _impl->replacements.push_back({contract, std::move(bind), {}});
}

ManifestScene& ManifestScene::Build() {
    if (_impl->built) throw Platform::Exception("[ManifestScene] The scene is built once");
    // The scene's own entity world comes first, as the scene's ECS installer binds it.
    Ecs::Bootstrap::ContextsInstaller::InstallBindings(_impl->scene, _impl->scene.Name());
    _impl->BindRows();
    // The parent is built before the child, and both only after the last row is bound.
    // GatherSystems follows because it resolves from the scene.
    _impl->project.Build();
    _impl->scene.Build();
    _impl->GatherSystems();
    _impl->built = true;
    return *this;
}

void ManifestScene::Initialize() {
    _impl->CheckBuilt("Initialize");
    _impl->scene.Kernel().Initialize();
    for (Platform::Ecs::IInitializeSystem* system : _impl->initializeSystems) system->Initialize();
}

void ManifestScene::Execute() {
    _impl->CheckBuilt("Execute");
    for (Platform::Ecs::IExecuteSystem* system : _impl->executeSystems) system->Execute();
}

void ManifestScene::Execute(const Platform::Ecs::ISystem& at, const std::function<void()>& before) {
    _impl->CheckBuilt("Execute");
    const auto& systems = _impl->executeSystems;
    // Each pointer is converted to its ISystem base first, so that both sides compare the address
    // of the same base object.
    const auto found = std::find_if(systems.begin(), systems.end(), [&at](Platform::Ecs::IExecuteSystem* system) {
        return static_cast<const Platform::Ecs::ISystem*>(system) == &at;
    });
    // Checked before the loop, so a wrong system throws with nothing executed.
    if (found == systems.end()) {
        throw Platform::Exception("[ManifestScene] The system to run after the call is no execute system of the scene");
    }
    for (auto it = systems.begin(); it != systems.end(); ++it) {
        // With systems A, B, C and `at` being B, the order is A, before(), B, C. An empty function
        // is skipped, since calling it would throw.
        if (it == found && before) before();
        (*it)->Execute();
    }
}

void ManifestScene::Cleanup() {
    _impl->CheckBuilt("Cleanup");
    for (Platform::Ecs::ICleanupSystem* system : _impl->cleanupSystems) system->Cleanup();
}

void ManifestScene::Frame() {
    Execute();
    Cleanup();
}

Platform::Di::Container& ManifestScene::Container() { return _impl->scene; }

// Open before Build as well, because Provide binds the test's objects through it.
Platform::Di::Container& ManifestScene::Project() { return _impl->project; }

::Contexts& ManifestScene::Contexts() {
    _impl->CheckBuilt("Contexts");
    return _impl->scene.Resolve<::Contexts>();
}

const std::vector<std::string>& ManifestScene::BoundRows() const { return _impl->bound; }

// A view into the scene's own list: empty before Build, and not to be kept longer than the scene.
std::span<Platform::Ecs::ISystem* const> ManifestScene::Systems() const { return _impl->systems; }

std::span<Platform::Ecs::IExecuteSystem* const> ManifestScene::ExecuteSystems() const { return _impl->executeSystems; }

} // namespace Support::Scene
