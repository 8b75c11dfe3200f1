/*
 * Puts a single component on the structure being linked, with a fixed starting value for the alias
 * and the offer count, and the constructor's id for the quest.
 */
#include "world/structures/plan/StructureTagBehaviours.h"

#include "ecs/Structure/StructureEntity.h"

namespace Ecs::Structures {

void AliasStructureBehaviour::Link(StructureEntity& entity, StructureContext&) { entity.AddAlias(std::string()); }

void OfferShowStructureBehaviour::Link(StructureEntity& entity, StructureContext&) { entity.AddOfferShow(0); }

void QuestCompleteDependencyStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.AddQuestCompleteDependency(_questId);
}

} // namespace Ecs::Structures
