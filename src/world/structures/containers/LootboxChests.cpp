/*
 * Passes each slot whose crate state is Empty to the crate filler, and ties a scene chest to its
 * structure entity. The chest writes its authored fields onto the entity when linked, and saving
 * and loading then work on that entity through the reference kept at the link. Before a link, and
 * again after an unlink, saving and loading do nothing.
 */
#include "world/structures/containers/LootboxChests.h"

#include "ecs/Lootbox/LootboxMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/location/LocationSave.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/plan/PersistentExtensions.h"

#include <algorithm>

namespace Ecs::Lootbox {

LootboxCreatedSystem::LootboxCreatedSystem(const LootboxCreatedSystemNeeds& needs,
                                           ::Shared::LootboxContextProvider& context)
    : AReactiveSystem(context.Context().CreateCollector(LootboxMatcher::LootCrateState())), Keeps(needs) {}

// The collector matches on the crate state component alone, so its value is tested here, at
// reaction time; a slot refilled in between is dropped.
bool LootboxCreatedSystem::Filter(LootboxEntity* entity) {
    return entity->hasLootCrateState() && entity->lootCrateState().Value == Ui::Styles::ELootCrateState::Empty;
}

void LootboxCreatedSystem::React(std::vector<LootboxEntity*>& entities) {
    for (LootboxEntity* entity : entities) _filler.FillLootbox(*entity);
}

} // namespace Ecs::Lootbox

namespace Ecs::Structures {

void LootboxChestBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    entity.AddActionId(_actionId);
    entity.AddOffset(_position);
    entity.isIgnoreRotation(_ignoreRotation);
    // The authored angle is relative to the owner: 30 on an owner heading 90 gives 120.
    if (!_ignoreRotation) entity.ReplaceRotation(_rotation + WorldHeading(Owner()));
    if (_hasIconPosition) entity.AddActionIconOffset(_iconPosition);
    if (_actionRadius > 0.0f) entity.AddActionRadius(_actionRadius);
    entity.AddPointOfView(_pointOfView);
    // A negative radius becomes 0, while an action radius of 0 or less adds no component at all.
    entity.ReplaceRadius(std::max(_radius, 0.0f));
    entity.isPersistent(true);
    entity.AddBacklightRadius(_backlightRadius);
    entity.AddBacklightOffset(_backlightOffset);
    entity.AddRadarIcon(_radarIcon);
    entity.ReplaceOperate(EStructureOperate::None);
    entity.ReplaceGrade(Zelk::Storekeeper::EGrade::None);
    entity.isVisibleActionIcon(true);
}

void LootboxChestBehaviour::Save(Saves::LocationSave& save) {
    if (_entity == nullptr || !_entity->hasName()) return;
    PersistentExtensions::SaveStructure(*_entity, save);
    save.Lootboxes.Set(_entity->name().Value, Saves::LootboxSave(*_entity));
}

void LootboxChestBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity == nullptr || !_entity->hasName()) return;
    PersistentExtensions::LoadStructure(*_entity, save);
    if (const Saves::LootboxSave* record = save.GetLootbox(_entity->name().Value)) record->Restore(*_entity);
    // Runs after both restores, so it sees the loaded operate bits and overrides a grade that
    // either restore put back.
    if (_entity->hasOperate() && _entity->operate().Type != EStructureOperate::None) {
        _entity->ReplaceGrade(Zelk::Storekeeper::EGrade::None);
    }
}

void LootboxChestBehaviour::Unlink() {
    _entity = nullptr;
    Owner().SetActive(false);
    UnlinkChildren(_children);
}

} // namespace Ecs::Structures
