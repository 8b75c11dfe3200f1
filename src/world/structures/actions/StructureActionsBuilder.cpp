/*
 * Draws one weighted choice from the structure's preset row and writes it to the entity.
 * Initialize has to fetch the preset first, as Build does nothing without it.
 */
#include "world/structures/actions/StructureActionsBuilder.h"

#include "ecs/Structure/StructureEntity.h"

namespace Ecs::Structures {

namespace {

// A burglar's set stays; the choice only grades the structure.
const ActionId Burglar("Action.Burglar");

} // namespace

void StructureActionsBuilder::Build(StructureEntity& entity) {
    if (_preset == nullptr || !entity.hasName()) return;
    const auto* row = _preset->GetStructure(entity.name().Value);
    if (row == nullptr) return;
    const auto& choice = row->Actions[::Zelk::Extensions::ListExtensions::GetByProbability(row->Actions, _random)];
    if (choice.Id == Burglar) {
        entity.ReplaceGrade(choice.Grade);
        // Grade None locks the structure even when the choice itself says unlocked.
        entity.isLocked(choice.IsLocked || choice.Grade == ::Zelk::Storekeeper::EGrade::None);
        return;
    }
    entity.ReplaceActionId(choice.Id);
    entity.isLocked(choice.IsLocked);
    entity.isBlockedWhenEmpty(choice.IsBlockedWhenEmpty);
}

} // namespace Ecs::Structures
