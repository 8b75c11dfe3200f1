#include "persistence/saves/player/PlayerSceneSaveProcessors.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Saves {

namespace {

constexpr std::size_t NpcBufferCapacity = 10;

} // namespace

void PlayerCharacterSaveProcessor::Save() {
    SharedEntity* player = _shared.playerEntity();
    UmpireEntity* body = _umpire.playerEntity();
    if (player == nullptr || body == nullptr) return;
    const std::int32_t level =
        body->hasCharacter() && body->character().Reference ? body->character().Reference->Level : 0;
    // A body without one of the values stores 0 for it rather than failing the pass.
    player->ReplaceSaveCharacter(
        level, body->hasHealth() ? body->health().Value : 0.0f, body->hasExperience() ? body->experience().Value : 0.0f,
        body->hasHunger() ? body->hunger().Value : 0.0f, body->hasPsyche() ? body->psyche().Value : 0.0f,
        body->hasStamina() ? body->stamina().Value : 0.0f, body->hasThirst() ? body->thirst().Value : 0.0f, {});
    if (body->hasCurrentMutations() && body->currentMutations().List) {
        player->ReplaceMutations(StoredMutations(*body));
    }
}

std::shared_ptr<std::vector<Ecs::Shared::MutationElement>>
PlayerCharacterSaveProcessor::StoredMutations(const UmpireEntity& body) {
    using Ecs::Shared::MutationElement;
    // A list of its own: the held one changes in place while the stored one must stay as saved.
    auto stored = std::make_shared<std::vector<MutationElement>>();
    const auto place = [&stored](const MutationElement& element) {
        const auto same = std::find_if(stored->begin(), stored->end(),
                                       [&](const MutationElement& kept) { return kept.Name == element.Name; });
        if (same == stored->end())
            stored->push_back(element);
        else
            same->Level = element.Level;
    };
    // One level per mutation, the later one: in the frame of an upgrade both levels are held.
    for (const MutationElement& held : *body.currentMutations().List) place(held);
    // A level taken (a point spent, a purchase paid) but not in force yet is saved as well, so a
    // stop before the next frame loses neither the level nor what was paid for it.
    if (body.hasImposedMutations() && body.imposedMutations().List) {
        for (const MutationElement& requested : *body.imposedMutations().List) place(requested);
    }
    return stored;
}

std::vector<ItemSaveEntry> PlayerInventorySaveProcessor::OwnedEntries(StorekeeperContext& storekeeper,
                                                                      const InstanceId& owner) {
    std::vector<ItemSaveEntry> entries;
    for (StorekeeperEntity* container : GetEntitiesWithOwner(storekeeper, owner)) {
        if (!container->hasContainerType()) continue;
        if (container->containerType().Value == Ecs::Storekeeper::EContainerType::Compound) continue;
        Ecs::Storekeeper::StorekeeperContextExtension::FillSave(*container, entries);
    }
    return entries;
}

void PlayerInventorySaveProcessor::Save() {
    SharedEntity* player = _shared.playerEntity();
    GameEntity* body = _game.playerEntity();
    if (player == nullptr || body == nullptr || !body->hasId()) return;
    player->ReplaceInventory(OwnedEntries(_storekeeper, body->id().Value));
    if (body->hasWeaponActive()) player->ReplaceLastWeaponType(body->weaponActive().Type);
}

UniqueNpcInventorySaveProcessor::UniqueNpcInventorySaveProcessor(const UniqueNpcInventorySaveProcessorNeeds& needs,
                                                                 ISaveFacade& facade, Ecs::Npc::NpcContextProvider& npc)
    : ASaveProcess(facade), Keeps<UniqueNpcInventorySaveProcessorNeeds>(needs), _npc(npc.Context()),
      _creatures(needs._game.GetGroup(GameMatcher::Npc())) {
    _buffer.reserve(NpcBufferCapacity);
}

void UniqueNpcInventorySaveProcessor::Save() {
    _creatures.GetEntities(_buffer);
    for (GameEntity* creature : _buffer) {
        NpcEntity* npc = GetEntityWithNpcId(_npc, creature->npc().Id);
        if (npc == nullptr || !creature->hasId()) continue;
        npc->ReplaceInventory(PlayerInventorySaveProcessor::OwnedEntries(_storekeeper, creature->id().Value));
        if (creature->hasWeaponActive()) npc->ReplaceLastWeaponType(creature->weaponActive().Type);
    }
    _buffer.clear();
}

} // namespace Saves
