#include "ai/npc/builders/PetNpcBuilders.h"

#include "ai/npc/keys/NpcIdConstant.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/Exception.h"

#include <array>

namespace Ecs::Npc {

using ::Ecs::Games::EGameOperate;
using ::Ecs::Storekeeper::EContainerType;
using ::Ecs::Storekeeper::EStorekeeperFilter;
using ::Ecs::Storekeeper::StorekeeperContextExtension;

void PetAnalytics::OnEnter(GameEntity& agent, NpcEntity& record) {
    ++_enterCount;
    _lastAgent = &agent;
    _lastRecord = &record;
}

void PetAnalytics::OnEvacuated(const NpcEntity* record) {
    ++_evacuatedCount;
    _lastRecord = record;
}

void PetAnalytics::OnExit(const NpcEntity& record) {
    ++_exitCount;
    _lastRecord = &record;
}

void PetAnalytics::OnBack(const NpcEntity& record) {
    ++_backCount;
    _lastRecord = &record;
}

void PetAnalytics::OnReturned(const NpcEntity& record) {
    ++_returnedCount;
    _lastRecord = &record;
}

void PetAnalytics::OnInjured(const NpcEntity& record) {
    ++_injuredCount;
    _lastRecord = &record;
}

void PetNpcBuilder::Build(const NpcEntry& entry, const NpcParameters&, GameEntity& agent, UmpireEntity& character) {
    if (entry.Id != NpcIdConstant::Dog()) return;

    NpcEntity* record = GetEntityWithNpcId(_records.Context(), entry.Id);
    if (record == nullptr)
        throw Platform::Exception("[PetNpcBuilder] The record of NPC \"" + entry.Id.ToString() + "\" was not found");

    const InstanceId owner = agent.id().Value;
    StorekeeperEntity& cloth =
        StorekeeperContextExtension::LinkTo(*_containers.Create(ClothCells, EContainerType::PetCloth), owner);
    StorekeeperEntity& spine =
        StorekeeperContextExtension::LinkTo(*_containers.Create(SpineCells, EContainerType::Spine), owner);
    StorekeeperEntity& backpack = StorekeeperContextExtension::LinkTo(
        *_containers.CreateDynamic(BackpackCells, BackpackCells, EContainerType::Backpack), owner);
    if (record->hasInventory() && !record->inventory().Items.empty()) {
        const auto& items = record->inventory().Items;
        for (StorekeeperEntity* container : std::array{&cloth, &spine, &backpack})
            _inventory.RestoreContainer(items, *container);
    }
    cloth.AddFilter(EStorekeeperFilter::PetCloth);
    spine.AddFilter(EStorekeeperFilter::PetBackpack);

    const bool follows = record->hasNpcState() && record->npcState().Value == ENpcState::Follow;
    if (follows) {
        GameEntity* player = _game.playerEntity();
        if (player == nullptr)
            throw Platform::Exception("[PetNpcBuilder] NPC \"" + entry.Id.ToString() +
                                      "\" follows the player, but there is no player");
        ::Ecs::Games::GameContextExtensions::SetAsSeniorFor(*player, agent);
    }

    record->ReplacePetLocation(record->whereabouts().Name);

    agent.AddSubordinateFightDistance(_settings.AllowedDistanceFromPlayer);
    agent.AddSubordinateOffset(_settings.OffsetFromPlayer);
    agent.ReplacePushRadius(PushRadius);
    agent.AddPetClothes(::Ecs::Shared::EBodyMask::None, -1, -1, -1);
    agent.AddActionIconOffset(Platform::Vector3(0.0f, -1.0f, 0.0f));

    _analytics.OnEnter(agent, *record);

    // A following dog keeps its wounds from one location to the next; any other starts healed.
    if (follows) {
        character.ReplaceHealth(record->saveCharacter().Health);
    } else {
        const auto& sheet = character.character().Reference;
        if (!sheet) throw Platform::Exception("[PetNpcBuilder] The dog's character holds an empty sheet");
        character.ReplaceHealth(sheet->HealthMaximum);
    }
}

void InjuredDogNpcBuilder::Build(const NpcEntry& entry, const NpcParameters&, GameEntity& agent,
                                 UmpireEntity& character) {
    if (entry.Id != NpcIdConstant::Dog()) return;

    SharedContext& shared = _shared.Context();
    const auto name = ::Ecs::Shared::FindName(shared.characterNames(), ::Ecs::Shared::CharacterNameConstant::Dog);
    if (!name || name->empty())
        ::Ecs::Shared::SharedContextExtensions::ChangeCharacterName(shared, ::Ecs::Shared::CharacterNameConstant::Dog,
                                                                    _localization.Find(DefaultNameKey).View());

    if (_statistics.GetEntry(HealingStatistic).Count != 0) return;

    agent.ReplaceOperate(static_cast<EGameOperate>(static_cast<std::int32_t>(EGameOperate::Injured) |
                                                   static_cast<std::int32_t>(EGameOperate::Dead)));
    agent.ReplaceAnimationClip(InjuredClip, {});
    const auto& base = character.baseCharacter().Reference;
    if (!base) throw Platform::Exception("[InjuredDogNpcBuilder] The dog's character holds an empty base sheet");
    base->MovementSpeed *= InjuredSpeed;
    // The same sheet again: the replacement is what tells the sheet's listeners.
    character.ReplaceBaseCharacter(base);
}

} // namespace Ecs::Npc
