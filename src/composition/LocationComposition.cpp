/*
 * Maps the installer names a location's description may carry to a role and a maker, and adds the
 * visited location's installers to a manager scene's container. The role query and the maker both
 * search one table, so they cannot disagree about a name. At install time the project container's
 * scene context tells which location is being loaded, and its name picks the list to install;
 * without a match nothing is added.
 */
#include "composition/LocationComposition.h"

#include "composition/LocationEcsInstallers.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "startup/pools/EcsPrefabsInstallers.h"

#include <functional>

namespace Ecs::Scenes {

namespace {

// One row of the table. The name is a view, so its text must outlive the table; the rows below
// pass string literals.
struct LocationInstallerKind {
    std::string_view name;
    ELocationInstallerRole role;
    std::function<std::shared_ptr<Platform::Di::IInstaller>(PrefabRecordArray)> make;
};

// Takes the records only to share one signature with RecordList, and drops them. Each call of the
// maker gives a new T.
template <typename T>
LocationInstallerKind Component(std::string_view name, ELocationInstallerRole role) {
    return {name, role, [](PrefabRecordArray) { return std::make_shared<T>(); }};
}

template <typename T>
LocationInstallerKind RecordList(std::string_view name) {
    return {name, ELocationInstallerRole::Templates,
            [](PrefabRecordArray records) { return std::make_shared<T>(std::move(records)); }};
}

// Built on the first call and not changed afterwards, so the row pointers that Find returns stay
// valid until the program exits.
const std::vector<LocationInstallerKind>& Kinds() {
    using enum ELocationInstallerRole;
    namespace I = Ecs::Installers;
    static const std::vector<LocationInstallerKind> kinds{
        Component<I::BaseEcsInstaller>("BaseEcsInstaller", Kind),
        Component<I::RaidEcsInstaller>("RaidEcsInstaller", Kind),
        Component<I::CityEcsInstaller>("CityEcsInstaller", Kind),
        Component<Ecs::Uncommon::ArenaEcsInstaller>("ArenaEcsInstaller", Kind),
        Component<I::ConvoyEcsInstaller>("ConvoyEcsInstaller", Kind),
        Component<Ecs::Uncommon::RegularEcsInstaller>("RegularEcsInstaller", Kind),
        Component<I::BaseTutorialEcsInstaller>("BaseTutorialEcsInstaller", Chapter),
        Component<I::CityTutorialEcsInstaller>("CityTutorialEcsInstaller", Chapter),
        Component<I::ForestTutorialEcsInstaller>("ForestTutorialEcsInstaller", Chapter),
        Component<I::HouseTutorialEcsInstaller>("HouseTutorialEcsInstaller", Chapter),
        Component<I::CafeTutorialEcsInstaller>("CafeTutorialEcsInstaller", Chapter),
        RecordList<I::BaseEcsPrefabsInstaller>("BaseEcsPrefabsInstaller"),
        RecordList<I::CityEcsPrefabsInstaller>("CityEcsPrefabsInstaller"),
        RecordList<I::ConvoyEcsPrefabsInstaller>("ConvoyEcsPrefabsInstaller"),
        RecordList<I::ArenaEcsPrefabsInstaller>("ArenaEcsPrefabsInstaller"),
        RecordList<I::CafeEcsPrefabsInstaller>("CafeEcsPrefabsInstaller"),
        RecordList<I::HouseEcsPrefabsInstaller>("HouseEcsPrefabsInstaller"),
        RecordList<I::RemoteEcsPrefabsInstaller>("RemoteEcsPrefabsInstaller"),
    };
    return kinds;
}

// Compares the whole name, case included, in table order. The first match wins, so a second row
// with the same name would never be reached.
const LocationInstallerKind* Find(std::string_view name) {
    for (const LocationInstallerKind& kind : Kinds()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

} // namespace

std::optional<ELocationInstallerRole> LocationInstallerRole(std::string_view name) {
    const LocationInstallerKind* kind = Find(name);
    if (kind == nullptr) return std::nullopt;
    return kind->role;
}

std::shared_ptr<Platform::Di::IInstaller> MakeLocationInstaller(std::string_view name, PrefabRecordArray records) {
    const LocationInstallerKind* kind = Find(name);
    if (kind == nullptr) return nullptr;
    // Only a Templates row receives the caller's records: "CityEcsPrefabsInstaller" gets them,
    // while "CityEcsInstaller" is a Kind row and gets a value-initialized array.
    return kind->make(kind->role == ELocationInstallerRole::Templates ? std::move(records) : PrefabRecordArray{});
}

std::string LocationVisitInstaller::VisitedLocation(Platform::Di::Container& container) const {
    // The Scene context lives in the project container; a manager started without one has no visit.
    Platform::Di::Container* project = container.Parent();
    if (project == nullptr) return {};
    const auto providers = project->ResolveAll<::Shared::SceneContextProvider>();
    if (providers.empty()) return {};
    // Only the first provider is asked, even when the project container resolves several.
    SceneEntity* target = providers.front()->Context().markToLoadEntity();
    // A scene marked to load through another manager is not this visit: if _manager is "A" and the
    // entry's Manager is "B", the result is empty.
    if (target == nullptr || !target->hasSceneEntry() || target->sceneEntry().Manager != _manager) return {};
    return target->sceneEntry().Scene.ToString();
}

void LocationVisitInstaller::InstallBindings(Platform::Di::Container& container) {
    // No visit gives an empty name, which leaves by the same return as a location without
    // installers, provided no entry is keyed by empty text.
    const auto location = _locations.find(VisitedLocation(container));
    if (location == _locations.end()) return;
    // Installs in list order. The list stays in _locations, so running this again installs the
    // same installer objects, not new ones.
    for (const auto& installer : location->second) container.Install(installer);
}

} // namespace Ecs::Scenes
