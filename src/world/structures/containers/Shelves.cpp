/*
 * Ties scene objects the player can search or pick up to their structure entities. Link writes the
 * object's settings to the entity as components and keeps a reference to it; Unlink drops that
 * reference and unlinks the children, after which Save and Load do nothing. Shelves and single
 * items also place the props handed to Reserve, while the list of reservations is filled in by the
 * caller. An item further shows or hides itself by its signal, the daily drop scales its model,
 * and BrokenSystem keeps an operate bit in step with the Broken and Built flags.
 */
#include "world/structures/containers/Shelves.h"

#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/storekeeper/EAdvertiseType.h"
#include "items/storekeeper/EContainerType.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Random.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/SceneTweens.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/plan/StructureTransforms.h"

#include <string>

namespace Ecs::Structures {

using Storekeeper::EContainerType;

namespace {

const Platform::Vector3 Up{0.0f, 1.0f, 0.0f};

void AddBacklight(StructureEntity& entity, float radius, const Platform::Vector3& offset) {
    entity.AddBacklightRadius(radius);
    entity.AddBacklightOffset(offset);
}

} // namespace

void PlaceProp(Platform::Engine::SceneObject& holder, Platform::Engine::SceneObject& prop,
               const Platform::Vector3& local, Platform::IRandom* random) {
    // The parent is set first, so the local rotation read and written below is already relative to
    // the holder.
    prop.SetParent(&holder);
    Platform::Engine::SetWorldPosition(prop, Platform::Engine::PoseOf(holder).TransformPoint(local));
    const float heading = random != nullptr ? random->Range(-180.0f, 180.0f) : 0.0f;
    // The heading is combined with the rotation the prop already has rather than replacing it, so
    // a heading of 0 leaves it as it was.
    prop.LocalRotation(prop.LocalRotation() * Platform::Quaternion::AngleAxis(heading, Up));
}

float WorldHeading(const Platform::Engine::SceneObject& object) {
    return YawDegrees(Platform::Engine::PoseOf(object).rotation);
}

void InteractionPlacement::AddTo(StructureEntity& entity, const Platform::Engine::SceneObject& owner,
                                 bool alwaysIcon) const {
    if (alwaysIcon || _hasIconPosition) entity.AddActionIconOffset(_iconPosition);
    // A radius of zero or less counts as not set and adds no component, here and for the action
    // radius.
    if (_radius > 0.0f) entity.AddRadius(_radius);
    if (_hasPointOfInterest) {
        // The point is worked out once, in world space: an unrotated, unscaled owner at (5, 0, 3)
        // with the default point gives (5, 1, 3). An owner that moves afterwards does not take it
        // along.
        entity.AddPointOfInterest(TransformPoint(LocalToWorld(Platform::Engine::PoseOf(owner)), _pointOfInterest));
    }
    if (_actionRadius > 0.0f) entity.AddActionRadius(_actionRadius);
}

void ShelfBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    entity.AddActionId(_placement._actionId);
    // The cell count comes from _shelfSize, while Size() counts _posts. The two are set
    // separately, and the filler shows only as many cells as there are posts.
    entity.AddCreateContainer(EContainerType::Shelf, _shelfSize);
    entity.isPersistent(true);
    entity.AddOffset(_position);
    entity.AddSignal(0.0);
    entity.ReplaceRotation(WorldHeading(Owner()));
    entity.AddRotationOffset(_rotation);
    entity.AddPointOfView(_pointOfView);
    entity.isVisibleActionIcon(true);
    entity.AddAdvertiseType(Storekeeper::EAdvertiseType::AdditionalLoot);
    entity.AddRadarIcon(_radarIcon);
    _placement.AddTo(entity, Owner(), false);
    AddBacklight(entity, _backlightRadius, _backlightOffset);
}

void ShelfBehaviour::Unlink() {
    _entity = nullptr;
    UnlinkChildren(_children);
}

void ShelfBehaviour::OnSignal(double value, bool isActive) {
    if (SignalAnimationBehaviour* animation = _animation.Get()) animation->SetSignal(value, isActive);
}

// Looks for the entry's Index, not its place in the list, as entries stand in the order they were
// added. The pointer holds only until an entry is added to or erased from _reserved.
ShelfPostReserved* ShelfBehaviour::GetReservedByIndex(std::int32_t index) {
    for (ShelfPostReserved& reserved : _reserved) {
        if (reserved.Index == index) return &reserved;
    }
    return nullptr;
}

void ShelfBehaviour::Reserve(std::int32_t index, Platform::Engine::SceneObject& instance) {
    // The filler reserves only posts the shelf has; any other index is its fault.
    if (index < 0 || static_cast<std::size_t>(index) >= _posts.size()) {
        throw Platform::ArgumentOutOfRangeException("index", "[ShelfBehaviour] No post " + std::to_string(index) +
                                                                 " on a shelf of " + std::to_string(_posts.size()));
    }
    PlaceProp(Owner(), instance, _posts[static_cast<std::size_t>(index)].Position, _random);
}

void ItemBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    entity.AddActionId(_placement._actionId);
    // One cell, to match Size(), which is 1 for an item.
    entity.AddCreateContainer(EContainerType::Loot, 1);
    entity.isPersistent(true);
    entity.isIgnoreRotation(true);
    StructureContextExtension::SetOperate(entity, false, EStructureOperate::Used);
    entity.AddOffset(_offset);
    entity.AddPointOfView(_pointOfView);
    entity.AddRadarIcon(_radarIcon);
    _placement.AddTo(entity, Owner(), false);
    AddBacklight(entity, _backlightRadius, _backlightOffset);
    entity.AddSignal(0.0);
    AEcsBehaviour::Link(entity);
    // Comes last, when the entity is kept and its signal is in place: 0.0 is below the threshold,
    // so the item starts out shown unless the entity is hidden.
    RefreshActive();
}

void ItemBehaviour::Unlink() {
    _entity = nullptr;
    UnlinkChildren(_children);
}

ShelfPostReserved* ItemBehaviour::GetReservedByIndex(std::int32_t) {
    return _reserved.empty() ? nullptr : &_reserved.front();
}

void ItemBehaviour::Reserve(std::int32_t, Platform::Engine::SceneObject& instance) {
    // An item has no list of posts: its prop stands at _offset, the same vector the entity
    // received as its Offset.
    PlaceProp(Owner(), instance, _offset, _random);
}

void ItemBehaviour::OnSignal(double value, bool isActive) {
    if (SignalAnimationBehaviour* animation = _animationBehaviour.Get()) {
        animation->SetSignal(static_cast<float>(value), isActive);
    }
    // The visibility is taken from the entity's signal, not from the value passed in, so the
    // entity must already hold the new value when this is called.
    RefreshActive();
}

void ItemBehaviour::RefreshActive() {
    // OnPickUp and OnSignal can be called while no entity is linked; the visibility is then left
    // as it is.
    if (_entity == nullptr) return;
    // A missing signal counts as 0.0, which shows the item. As a double the threshold is about
    // 0.899999976, so a signal of 0.9 hides the item, and so does 0.89999998.
    const double signal = _entity->hasSignal() ? _entity->signal().Value : 0.0;
    // The threshold is the single-precision 0.9, compared as a double.
    SetActive(signal < static_cast<double>(0.9f) && !_entity->isHidden());
}

// Works in one of two ways. With _isHideObject the whole owner is switched and the two models are
// not touched; otherwise the owner stays active and the models swap, the unused one showing when
// on is true and the used one when it is false.
void ItemBehaviour::SetActive(bool on) {
    if (_isHideObject) {
        Owner().SetActive(on);
        return;
    }
    if (Platform::Engine::SceneObject* unused = _unusedItem.Get()) unused->SetActive(on);
    if (Platform::Engine::SceneObject* used = _usedItem.Get()) used->SetActive(!on);
}

void ShelfBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void ShelfBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::LoadStructure(*_entity, save);
}

void ItemBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void ItemBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity == nullptr) return;
    const Saves::StructureSave* record = PersistentExtensions::LoadStructure(*_entity, save);
    // Without a record the item keeps the visibility it had. With one, the saved bits decide for
    // now; the next signal or pick-up runs RefreshActive, which decides again from the signal and
    // the hidden flag.
    if (record == nullptr) return;
    // A picked-up item stays hidden after a reload; the incident mark alone hides nothing.
    SetActive(record->Operate == EStructureOperate::None || record->Operate == EStructureOperate::Incident);
}

void CorpseBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void CorpseBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::LoadStructure(*_entity, save);
}

// ECorpseType::None leaves the switch by its break, and a number outside the enum matches no case,
// so both end at Trigger.
EStructureType CorpseBehaviour::Structure() const {
    switch (_type) {
    case ECorpseType::Player:
        return EStructureType::Corpse;
    case ECorpseType::Enemy:
        return EStructureType::Container;
    case ECorpseType::None:
        break;
    }
    return EStructureType::Trigger;
}

void CorpseBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    entity.AddActionId(_placement._actionId);
    // Five cells, fixed here rather than set in the scene as a shelf's are.
    entity.AddCreateContainer(EContainerType::Corpse, 5);
    entity.AddOffset(Platform::Vector3{});
    entity.AddSignal(0.0);
    entity.ReplaceRotation(WorldHeading(Owner()));
    entity.AddPointOfView(EPointOfView::Any);
    entity.isVisibleActionIcon(true);
    entity.AddAdvertiseType(Storekeeper::EAdvertiseType::AdditionalLoot);
    entity.isContainerBlocked(true);
    // Passing true adds the icon offset even when _hasIconPosition is false, so the lower position
    // set in the constructor takes effect.
    _placement.AddTo(entity, Owner(), true);
}

void CorpseBehaviour::Unlink() {
    _entity = nullptr;
    UnlinkChildren(_children);
}

void DailyDropBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    entity.AddActionId(_placement._actionId);
    // Clears the Used bit at linking, as for an item, but no container is requested and no signal
    // is added, in keeping with the empty OnSignal.
    StructureContextExtension::SetOperate(entity, false, EStructureOperate::Used);
    entity.AddOffset(_position);
    entity.ReplaceRotation(WorldHeading(Owner()));
    entity.AddRotationOffset(_rotation);
    entity.AddPointOfView(_pointOfView);
    entity.isVisibleActionIcon(true);
    entity.AddRadarIcon(_radarIcon);
    _placement.AddTo(entity, Owner(), false);
    AddBacklight(entity, _backlightRadius, _backlightOffset);
    entity.isDailyReward(true);
    AEcsBehaviour::Link(entity);
}

void DailyDropBehaviour::Unlink() {
    _entity = nullptr;
    UnlinkChildren(_children);
}

void DailyDropBehaviour::Refresh(bool isShow) {
    // Stored before the model is looked for, so IsShown() is right even without a model.
    _show = isShow;
    Platform::Engine::SceneObject* model = _model.Get();
    if (model == nullptr) return;
    const float scale = isShow ? 1.0f : 0.0f;
    const Platform::Vector3 end{scale, scale, scale};
    if (_tweens != nullptr) {
        // The scale takes 0.5 seconds to reach 1 or 0, while IsShown() already gives the new state
        // from the start.
        Platform::Tween::LocalScale(*_tweens, *model, end, RefreshDuration);
    } else {
        model->LocalScale(end);
    }
}

// Removal is watched as well as adding, because losing Broken is what lets the bit go off again.
BrokenSystem::BrokenSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Broken(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {}

void BrokenSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // The bit goes off only for a structure that is built and not broken; an unbuilt one keeps
        // it even without Broken.
        StructureContextExtension::SetOperate(*entity, !entity->isBuilt() || entity->isBroken(),
                                              EStructureOperate::Broken);
    }
}

} // namespace Ecs::Structures
