#pragma once

// The template-record installers of the scenes: each binds its records as one array, which the
// template provider receives among every array of the container, in installation order. The
// records come from the content's scene descriptions.

#include "economy/offers/keys/Stash/StashDatabaseAsset.h"
#include "startup/pools/PrefabRecord.h"

#include <utility>

namespace Ecs::Installers {

// Each holds records and nothing else, so one shape serves all.
#define VARNHOLT_PREFAB_RECORD_INSTALLER(ClassName)                                                                    \
    class ClassName final : public APrefabRecordList {                                                                 \
    public:                                                                                                            \
        ClassName() = default;                                                                                         \
        explicit ClassName(PrefabRecordArray records) : APrefabRecordList(std::move(records)) {}                       \
    }

// The map manager's list; the stations database joins after the records once it exists.
VARNHOLT_PREFAB_RECORD_INSTALLER(MapEcsPrefabsInstaller);
// The locations' own lists.
VARNHOLT_PREFAB_RECORD_INSTALLER(BaseEcsPrefabsInstaller);
VARNHOLT_PREFAB_RECORD_INSTALLER(CityEcsPrefabsInstaller);
VARNHOLT_PREFAB_RECORD_INSTALLER(ConvoyEcsPrefabsInstaller);
VARNHOLT_PREFAB_RECORD_INSTALLER(ArenaEcsPrefabsInstaller);
VARNHOLT_PREFAB_RECORD_INSTALLER(CafeEcsPrefabsInstaller);
VARNHOLT_PREFAB_RECORD_INSTALLER(HouseEcsPrefabsInstaller);
VARNHOLT_PREFAB_RECORD_INSTALLER(RemoteEcsPrefabsInstaller);

#undef VARNHOLT_PREFAB_RECORD_INSTALLER

// The gameplay managers' list, then the stash table (content/offers/stashes.json, handed over by the
// scene registration).
class EcsPrefabsInstaller final : public APrefabRecordList {
public:
    EcsPrefabsInstaller() = default;
    explicit EcsPrefabsInstaller(PrefabRecordArray records) : APrefabRecordList(std::move(records)) {}

    void InstallBindings(Platform::Di::Container& container) override {
        APrefabRecordList::InstallBindings(container);
        container.BindInstance(Stashes);
    }

    ::Stash::StashDatabaseAsset Stashes;
};

} // namespace Ecs::Installers
