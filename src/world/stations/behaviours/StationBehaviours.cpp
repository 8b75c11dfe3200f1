/*
 * Copies what the scene authored for a station onto its structure entity, moves the station's
 * state between that entity and the location save, and passes level changes on to the level
 * models. A station that is its own structure fills in the whole entity, while the child
 * behaviours add just their part to an entity another structure owns. Both kinds of station save
 * and load through the same two helpers below. Link has to come first: until it has set the
 * entity, Save and Load return without doing anything.
 */
#include "world/stations/behaviours/StationBehaviours.h"

#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/location/StationSave.h"
#include "platform/engine/WorldPose.h"
#include "world/structures/IStructureAdditionalSettings.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/plan/StructureTransforms.h"

#include <memory>

namespace Stations {

namespace {

using ::Ecs::Structures::StructureContextExtension;

// The record is keyed by the entity's name, so an entity without a name has nowhere to go and is
// skipped.
void SaveStation(StructureEntity& entity, Saves::LocationSave& save) {
    if (!entity.hasName()) return;
    save.Stations.Set(entity.name().Value, Saves::StationSave(entity));
}

// The station's record when the save has one, then the operate flags from what it restored.
void LoadStation(StructureEntity& entity, const Saves::LocationSave& save) {
    // Without a name the operate flags are left alone as well. With a name but no record, the
    // values from Link stay and the flags are still worked out from them.
    if (!entity.hasName()) return;
    if (const Saves::StationSave* record = save.GetStation(entity.name().Value)) record->Restore(entity);
    StructureContextExtension::ActualizeOperate(entity);
}

} // namespace

void StationBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    entity.AddActionId(_actionId);
    entity.AddOffset(_position);
    // Read once at link time: the yaw and the point of interest below come from this pose and are
    // not recomputed here if the object moves later.
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(Owner());
    entity.ReplaceRotation(::Ecs::Structures::YawDegrees(pose.rotation));
    entity.ReplaceRotationOffset(_rotation);
    entity.ReplaceRadius(_radius);
    entity.AddPointOfView(_pointOfView);
    entity.AddSlots(_slots);
    entity.AddStation(_station);
    entity.AddRadarIcon(_radarIcon);
    entity.isPersistent(true);
    entity.isVisibleActionIcon(true);
    if (_hasIconPosition) entity.AddActionIconOffset(_iconPosition);
    // Authored in local space, stored in world space. The default point (0, 1, 0) on an unrotated
    // object at (10, 0, 5) becomes (10, 1, 5).
    if (_hasPointOfInterest) entity.AddPointOfInterest(pose.TransformPoint(_pointOfInterest));
    if (_actionRadius > 0.0f) entity.AddActionRadius(_actionRadius);
    // The built flag goes in before the operate flags are worked out; LoadStation keeps the same
    // order, restoring first and deriving after.
    entity.isBuilt(_isReadyToUse);
    StructureContextExtension::ActualizeOperate(entity);
    entity.AddBacklightRadius(_backlightRadius);
    entity.AddBacklightOffset(_backlightOffset);
    // The entity gets its own copy of the list, so later edits to the authored field do not reach
    // it.
    entity.AddStationEffectElements(std::make_shared<std::vector<StationEffectElement>>(_stationEffectElements));
    entity.AddStage(::Ecs::Structures::EStructureStage::Default);
    entity.AddAlias(std::string());
    entity.AddOfferShow(0);
    // Runs last, so the additional settings meet an entity that already has its station values and
    // can adjust them.
    for (auto* settings : Owner().GetBehaviours<::Ecs::Structures::IStructureAdditionalSettings>())
        settings->AcceptSettings(entity);
}

// Clearing the entity first turns later Save and Load calls into no-ops; the models and the
// children are then told in turn.
void StationBehaviour::Unlink() {
    _entity = nullptr;
    _models.Unlinked();
    ::Ecs::Structures::UnlinkChildren(_children);
}

void StationBehaviour::OnDestroy() {
    _models.Dispose();
    AEcsBehaviour::OnDestroy();
}

void StationBehaviour::Save(Saves::LocationSave& save) {
    if (_entity == nullptr) return;
    ::Ecs::Structures::PersistentExtensions::SaveStructure(*_entity, save);
    SaveStation(*_entity, save);
}

// The structure's record is applied before the station's, so the operate flags at the end of
// LoadStation are derived with both in place.
void StationBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity == nullptr) return;
    // Without a structure record the structure stays as linked.
    ::Ecs::Structures::PersistentExtensions::LoadStructure(*_entity, save);
    LoadStation(*_entity, save);
}

Platform::Tasks::Task<StationLevelModels::ModelRef> StationBehaviour::SetLevel(std::int32_t level) {
    return _models.SetLevel(level, _levelsParent.Get());
}

void StationBehaviour::Upgrade(StructureEntity& station, BuildingEntity* building) {
    _models.Upgrade(station, building, _levelsParent.Get());
}

// Adds only the station's own values, since placement, action and radius belong to the structure
// it is part of. The operate flags are not touched here; LoadStation derives them.
void StationStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    _entity = &entity;
    entity.AddStation(_station);
    entity.AddSlots(_slots);
    entity.isBuilt(_isReadyToUse);
}

void StationStructureBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) SaveStation(*_entity, save);
}

void StationStructureBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity != nullptr) LoadStation(*_entity, save);
}

// Registers this view as the entity's level listener. Replace also takes over from a listener
// already there, which is why OnDestroy compares the reference before removing it.
void StationLevelStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    _entity = &entity;
    entity.ReplaceOnStationLevelChangedListener(this);
}

void StationLevelStructureBehaviour::Unlink() {
    _entity = nullptr;
    _models.Unlinked();
}

// A listener that has since taken this view's place is left registered.
void StationLevelStructureBehaviour::OnDestroy() {
    // The entity outlives this view: it must not keep calling it.
    if (_entity != nullptr && _entity->hasOnStationLevelChangedListener() &&
        _entity->onStationLevelChangedListener().Reference == this)
        _entity->RemoveOnStationLevelChangedListener();
    _entity = nullptr;
    _models.Dispose();
}

// The event carries no Building entity, so the models get null, which IUpgradeBehaviour allows.
void StationLevelStructureBehaviour::OnStationLevelChanged(StructureEntity& entity) { Upgrade(entity, nullptr); }

Platform::Tasks::Task<StationLevelModels::ModelRef> StationLevelStructureBehaviour::SetLevel(std::int32_t level) {
    return _models.SetLevel(level, _parent.Get());
}

void StationLevelStructureBehaviour::Upgrade(StructureEntity& station, BuildingEntity* building) {
    _models.Upgrade(station, building, _parent.Get());
}

void StationEffectStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.AddStationEffectElements(std::make_shared<std::vector<StationEffectElement>>(_stationEffectElements));
}

void StationAlwaysVisibleStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.isVisible(true);
}

} // namespace Stations
