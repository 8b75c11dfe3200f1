#pragma once

// The scene's steps of the save pass before the player record is written (order 1000): they copy
// live scene state into the Shared player and the unique NPCs' entities. Each does nothing while
// the scene has no player, so the world map keeps what the last location copied.

#include "ai/npc/entities/NpcContextProvider.h"
#include "combat/keys/Umpire/MutationElement.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "persistence/saves/ASaveProcess.h"
#include "persistence/saves/keys/ItemSaveEntry.h"
#include "platform/di/Injection.h"

#include <memory>
#include <vector>

namespace Saves {

using SceneSaveInterfaces =
    Platform::Di::Interfaces<ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

// Writes nothing: the record takes the look straight from the Shared player.
class PlayerSkinSaveProcessor final : public ASaveProcess {
public:
    using Injection = SceneSaveInterfaces;
    PlayerSkinSaveProcessor(ISaveFacade& facade, ::Shared::SharedContextProvider&) : ASaveProcess(facade) {}
    std::int32_t Order() const override { return 0; }
    void Save() override {}
};

// What PlayerCharacterSaveProcessor keeps.
struct PlayerCharacterSaveProcessorNeeds {
    UmpireContext& _umpire;
};

// The Umpire player's sheet and mutations into the Shared player.
class PlayerCharacterSaveProcessor final : public ASaveProcess,
                                           private Platform::Di::Keeps<PlayerCharacterSaveProcessorNeeds> {
public:
    using Injection = SceneSaveInterfaces;
    PlayerCharacterSaveProcessor(const PlayerCharacterSaveProcessorNeeds& needs, ISaveFacade& facade,
                                 ::Shared::SharedContextProvider& shared)
        : ASaveProcess(facade), Keeps<PlayerCharacterSaveProcessorNeeds>(needs), _shared(shared.Context()) {}
    std::int32_t Order() const override { return 5; }
    void Save() override;
    // The held levels, one per mutation in the order first held, then the requested ones that
    // are not in force yet, each in place of its mutation's held level or after the rest.
    static std::shared_ptr<std::vector<Ecs::Shared::MutationElement>> StoredMutations(const UmpireEntity& body);

private:
    SharedContext& _shared;
};

// What PlayerInventorySaveProcessor keeps.
struct PlayerInventorySaveProcessorNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
};

// The player's containers but the compound, and the kind of the weapon in hand.
class PlayerInventorySaveProcessor final : public ASaveProcess,
                                           private Platform::Di::Keeps<PlayerInventorySaveProcessorNeeds> {
public:
    using Injection = SceneSaveInterfaces;
    PlayerInventorySaveProcessor(const PlayerInventorySaveProcessorNeeds& needs, ISaveFacade& facade,
                                 ::Shared::SharedContextProvider& shared)
        : ASaveProcess(facade), Keeps<PlayerInventorySaveProcessorNeeds>(needs), _shared(shared.Context()) {}
    std::int32_t Order() const override { return 10; }
    void Save() override;

    // The entries of every container the owner holds, in the owner index's order, the compound left out.
    static std::vector<ItemSaveEntry> OwnedEntries(StorekeeperContext& storekeeper, const InstanceId& owner);

private:
    SharedContext& _shared;
};

// What UniqueNpcInventorySaveProcessor keeps.
struct UniqueNpcInventorySaveProcessorNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
};

// The same for each creature that has an entity in the Npc context.
class UniqueNpcInventorySaveProcessor final : public ASaveProcess,
                                              private Platform::Di::Keeps<UniqueNpcInventorySaveProcessorNeeds> {
public:
    using Injection = SceneSaveInterfaces;
    UniqueNpcInventorySaveProcessor(const UniqueNpcInventorySaveProcessorNeeds& needs, ISaveFacade& facade,
                                    Ecs::Npc::NpcContextProvider& npc);
    std::int32_t Order() const override { return 15; }
    void Save() override;

private:
    NpcContext& _npc;
    Platform::Ecs::Group<GameEntity>& _creatures;
    std::vector<GameEntity*> _buffer;
};

} // namespace Saves
