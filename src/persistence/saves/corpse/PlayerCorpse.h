#pragma once

// The backpack the player loses at death stays behind as a corpse: the death writes the record, the
// corpse's container keeps it in step while it is looted (the last item taken deletes it), and a
// later visit to the location of the death builds the corpse again.

#include "core/ids/InstanceId.h"
#include "core/time/Clock.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "items/entities/player/LoadInventoryHelper.h"
#include "items/storekeeper/ICell.h"
#include "items/use/backpack/BackpackDamage.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "persistence/saves/records/CorpseSave.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "world/structures/containers/ContainerBuilders.h"
#include "world/structures/containers/ContainerContent.h"
#include "world/structures/plan/StructureBuilder.h"

#include <optional>
#include <vector>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Saves {

// What PlayerCorpseSaveProcessor keeps.
struct PlayerCorpseSaveProcessorNeeds {
    GameContext& _game;
    ::Shared::SharedContextProvider& _shared;
    const Ecs::IClock& _clock;
    StructureContext& _structures;
    Zelk::DataService::IDataService& _dataService;
};

class PlayerCorpseSaveProcessor final : private Platform::Di::Keeps<PlayerCorpseSaveProcessorNeeds> {
public:
    using Keeps::Keeps;

    // A new corpse of the backpack in that cell and what the backpack container holds, numbered
    // 0 (the backpack), 1, 2 ... in cell order; it replaces any earlier corpse.
    void CreateCorpse(StorekeeperEntity* backpack, const Zelk::Storekeeper::ICell& backpackCell);
    // The corpse's items as the container now holds them, at its own cell indices; an emptied
    // container deletes the record.
    void RefreshCorpse(StorekeeperEntity& container);
};

// What PlayerCorpseCreateProcessor keeps.
struct PlayerCorpseCreateProcessorNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    ItemsContext& _items;
    Zelk::Statistics::IStatistics& _statistics;
    PlayerCorpseSaveProcessor& _corpses;
};

// A death processor that leaves the losable backpack behind. The pockets are lost either way.
class PlayerCorpseCreateProcessor final : public Ecs::Storekeeper::IOnDeathProcessor,
                                          private Platform::Di::Keeps<PlayerCorpseCreateProcessorNeeds> {
public:
    static constexpr const char* LostCounter = "Player.Dead.BackpackLost";
    using Injection = Platform::Di::Interfaces<Ecs::Storekeeper::IOnDeathProcessor>;
    using Keeps::Keeps;

    void Process() override;
    // Whether a corpse was made.
    bool Save();
};

// What PlayerCorpseUpdateSystem keeps.
struct PlayerCorpseUpdateSystemNeeds {
    PlayerCorpseSaveProcessor& _corpses;
};

class PlayerCorpseUpdateSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                       private Platform::Di::Keeps<PlayerCorpseUpdateSystemNeeds> {
public:
    PlayerCorpseUpdateSystem(const PlayerCorpseUpdateSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// What CreatePlayerCorpseProcessor keeps.
struct CreatePlayerCorpseProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    ::Shared::SharedContextProvider& _shared;
    StructureContext& _structures;
    Ecs::Structures::IStructureBuilder& _builder;
};

// Builds the corpse of the stored record when the location of the death is entered, from its save
// or for the first time. A parent that names no structure of the location puts the corpse under
// the location's "Outdoor" structure, with a warning, so that the backpack can still be looted.
class CreatePlayerCorpseProcessor final : public ILocationLoadProcessor,
                                          public Ecs::Structures::ILocationFirstRunProcessor,
                                          private Platform::Di::Keeps<CreatePlayerCorpseProcessorNeeds> {
public:
    static constexpr const char* TemplateKey = "PlayerCorpse";
    static constexpr const char* RadarIcon = "Radar.DeadPlayer";
    using Injection = Platform::Di::Interfaces<ILocationLoadProcessor, Ecs::Structures::ILocationFirstRunProcessor>;
    using Keeps::Keeps;

    void Load(const LocationSave& save) override;
    void Build() override;

    // The corpse's build; done at once when there is nothing to build.
    const Platform::Tasks::Task<>& Current() const { return _build; }

private:
    Platform::Tasks::Task<> BuildCorpse();
    std::optional<CorpseSave> ReadCorpse();

    Platform::Tasks::Task<> _build;
    Platform::Tasks::CancellationSource _lifetime;
};

// What PlayerCorpseContainerBuilder keeps.
struct PlayerCorpseContainerBuilderNeeds {
    Ecs::Structures::IContainerEntityFactory& _factory;
    Zelk::DataService::IDataService& _dataService;
    Ecs::Umpire::Systems::LoadInventoryHelper& _loader;
};

// The corpse's container: as many cells as the record has entries, filled from it.
class PlayerCorpseContainerBuilder final : public Ecs::Structures::IContainerBuilder,
                                           private Platform::Di::Keeps<PlayerCorpseContainerBuilderNeeds> {
public:
    using Injection = Ecs::Structures::ContainerBuilderInterfaces;
    using Keeps::Keeps;
    bool Accepts(StructureEntity& structure) override;
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;
};

} // namespace Saves
