/*
 * Turns NPC database rows into components on a creature, one small step for each aspect. The steps
 * share one signature, and each writes either to the game entity, to the sheet entity, or to
 * containers linked to the game entity by its id. They never call one another: what one leaves for
 * later code travels through the entities, so order matters wherever a step reads a component it
 * did not add.
 */
#include "ai/npc/builders/NpcBuilders.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"

namespace Ecs::Npc {

using ::Ecs::Storekeeper::EContainerType;
using ::Ecs::Storekeeper::StorekeeperContextExtension;

void AddContainersNpcBuilder::Build(const NpcEntry&, const NpcParameters&, GameEntity& agent, UmpireEntity&) {
    // The id is what ties the containers to the body. NpcWeaponEquip later looks a container up by
    // this id and its type, so a weapon kind left out here makes that lookup throw.
    const InstanceId owner = agent.id().Value;
    StorekeeperContextExtension::LinkTo(*_containers.Create(0, EContainerType::Pockets), owner);
    StorekeeperContextExtension::LinkTo(*_containers.Create(1, EContainerType::Fists), owner);
    StorekeeperContextExtension::LinkTo(*_containers.Create(1, EContainerType::MeleeWeapon), owner);
    StorekeeperContextExtension::LinkTo(*_containers.Create(1, EContainerType::RangedWeapon), owner);
}

void AdditionalDataNpcBuilder::Build(const NpcEntry& entry, const NpcParameters&, GameEntity& agent, UmpireEntity&) {
    const NpcAdditionalEntry* additional = _database.FindAdditional(entry.Id);
    // Without a row the creature gets nothing from this step, the idle operate flag included.
    if (additional == nullptr) return;

    const auto& generic = additional->GenericSkin;
    if (generic.Enabled) {
        const auto& skin = generic.Skin;
        const auto& clothes = generic.Clothes;
        agent.AddSkin(skin.IsFemale, skin.Hair, skin.FacialHair, skin.SkinColor, skin.HairColor);
        agent.AddClothes(clothes.BodyMask, clothes.Hat, clothes.Glasses, clothes.Bag, clothes.Jacket, clothes.Trousers,
                         clothes.Boots, clothes.Straps);
        agent.ReplacePrefab(GenericSkinPrefab);
    }

    ::Ecs::Games::GameContextExtensions::SetOperate(agent, ::Ecs::Games::EGameOperate::Idle, true);

    if (additional->IsUnique) {
        // The name ties the body to the character's record in the Npc context.
        agent.AddName(entry.Id.ToString());
        // A character that offers nothing (the City's first enemy) names no action.
        if (!additional->DefaultAction.Value().empty()) agent.AddAction(additional->DefaultAction);
    }
}

void LootNpcBuilder::Build(const NpcEntry&, const NpcParameters& parameters, GameEntity& agent, UmpireEntity&) {
    // The kind is read from the agent's own npc component, not from the entry, so that component
    // has to be set before this step runs.
    auto loot = _database.FindLoot(agent.npc().Id, parameters.Level, _random);
    if (loot) agent.AddLoot(*loot);
}

void FillCharacterNpcBuilder::Build(const NpcEntry& entry, const NpcParameters&, GameEntity&, UmpireEntity& character) {
    character.AddAlias(entry.Id.ToString());
    character.isImmunityToNegativeEffect(entry.IsImmune);
    character.isExecutable(entry.IsExecutable);
}

void TargetPointsBuilder::Build(const NpcEntry& entry, const NpcParameters&, GameEntity& agent, UmpireEntity&) {
    // The component has to exist before its Points can be reached for the reservation.
    agent.AddTargetPoints({});
    // Room for the marker over its one target, so that its first fight does not grow the map.
    agent.targetPoints().Points.Reserve(1);
    agent.AddTargetPointType(entry.TargetPointType);
}

void HealthBarBuilder::Build(const NpcEntry& entry, const NpcParameters&, GameEntity& agent, UmpireEntity&) {
    agent.ReplaceHealthBar(entry.HealthBarShowType);
}

} // namespace Ecs::Npc
