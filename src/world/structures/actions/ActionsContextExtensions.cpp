/*
 * Builds action entities from database entries and puts them in the world for structures and
 * creatures. A shared helper fills in what both kinds have in common, the CreateAction overloads
 * add the operate bits and the owner's data, and CreateActionWithOffset finishes by calling
 * RecalculatePosition. The optional parts of an owner are tested before they are read, but its id,
 * and its matrix or position, are read directly and must already be there. Visibility is a set of
 * bits on the action, changed one mask at a time.
 */
#include "world/structures/actions/ActionsContextExtensions.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/nav/ActiveNavigation.h"
#include "world/structures/plan/StructureTransforms.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ecs::Structures {

namespace {

// Used in two ways: for a structure it is a local height that passes through the structure's
// matrix, for a creature it is added along the world's up axis.
constexpr float IconHeight = 2.5f;
// Characters offer their actions within this distance.
constexpr float CharacterActionRadius = 2.0f;

// Works for both StructureActionType and GameActionType, since it uses only Id, the two animations
// and Tool. The operate bits are left to the callers because each kind stores them in a different
// component.
template <typename TType>
ActionsEntity& CreateCommon(ActionsContext& context, const ActionEntry& entry, const TType& type) {
    ActionsEntity& action = *context.CreateEntity();
    action.AddId(Gaming::InstanceIdGenerator::GetNext());
    action.AddSignal(0.0);
    action.AddAction(type.Id);
    action.AddDuration(entry.Duration);
    action.AddDurabilityPrice(entry.DurabilityPrice);
    // The action starts with the Room bit. SetVisibilityForce can later clear that bit without
    // touching others set in the meantime.
    action.AddActionVisibility(EActionVisibility::Room);
    action.isLog(entry.Log);
    // A value of -1 means there is no animation, and the component is then left out. Code that
    // reads an action must test for the animation before using it, and the same goes for the long
    // animation and the tool.
    if (static_cast<std::int32_t>(type.AnimationShort) != -1) action.AddAnimation(type.AnimationShort);
    if (static_cast<std::int32_t>(type.AnimationLong) != -1) action.AddAnimationLong(type.AnimationLong);
    if (type.Tool != ::Storekeeper::Tools::EToolType::None) action.AddTool(type.Tool);
    // The list is copied into a new shared vector, so the action does not point into the entry. An
    // empty list adds no component at all, so a reader has to test for presence first.
    if (!entry.Parameters.empty()) {
        action.AddConsumeParameters(
            std::make_shared<std::vector<::Storekeeper::ConsumableParameter>>(entry.Parameters));
    }
    if (!entry.Rewards.empty()) {
        action.AddRewardParameters(std::make_shared<std::vector<::Storekeeper::ConsumableParameter>>(entry.Rewards));
    }
    return action;
}

} // namespace

// The navigation service is fetched on each call and not stored, so one NavmeshSnap can be kept
// while the active navigation changes.
Platform::Vector3 NavmeshSnap::operator()(const Platform::Vector3& point) const {
    return _navigation.ClosestPointOnNavmesh(_active.Service(), point);
}

ActionsEntity& ActionsContextExtensions::CreateAction(ActionsContext& context, const ActionEntry& entry,
                                                      const StructureActionType& type) {
    ActionsEntity& action = CreateCommon(context, entry, type);
    // The entry stores the opposite sense, so an entry with Uninterruptible false gives an
    // interruptible action.
    action.isInterruptible(!entry.Uninterruptible);
    action.AddOperateAt(type.OperateAt, type.OperateNotAt);
    return action;
}

ActionsEntity& ActionsContextExtensions::CreateAction(ActionsContext& context, const ActionEntry& entry,
                                                      const GameActionType& type) {
    ActionsEntity& action = CreateCommon(context, entry, type);
    action.AddOperateAtGame(type.OperateAt, type.OperateNotAt);
    return action;
}

ActionsEntity& ActionsContextExtensions::CreateAction(ActionsContext& context, const StructureEntity& structure,
                                                      const ActionEntry& entry, const StructureActionType& type,
                                                      std::string_view suffix) {
    ActionsEntity& action = CreateAction(context, entry, type);
    // A structure without a name contributes an empty string. With an empty suffix as well, the
    // action's name begins directly with "#" followed by the verb's text.
    const std::string name = structure.hasName() ? structure.name().Value : std::string();
    action.AddName(name + std::string(suffix) + "#" + Texts::ActionTypeText(type.Id));
    if (structure.hasParent()) action.AddParent(structure.parent().Id);
    action.AddActionTarget(structure.id().Value);
    // Radius and point of view are added in every case, with 0 and Any standing in when the
    // structure has none. The parent, action radius and radar icon are added only when present, so
    // their absence on the action carries meaning.
    action.AddRadius(structure.hasRadius() ? structure.radius().Value : 0.0f);
    action.AddPointOfView(structure.hasPointOfView() ? structure.pointOfView().Value : EPointOfView::Any);
    if (structure.hasActionRadius() && structure.actionRadius().Value > 0.0f) {
        action.AddActionRadius(structure.actionRadius().Value);
    }
    if (structure.hasRadarIcon()) action.AddRadarIcon(structure.radarIcon().Id);
    action.isIgnoreRotation(structure.isIgnoreRotation());
    action.isPersistent(structure.isPersistent());
    action.isVisibleActionIcon(structure.isVisibleActionIcon());
    action.AddOwnerType(EOwnerType::Structure);
    return action;
}

ActionsEntity& ActionsContextExtensions::CreateActionWithOffset(ActionsContext& context,
                                                                const StructureEntity& structure,
                                                                const ActionEntry& entry,
                                                                const StructureActionType& type,
                                                                const NavmeshSnap& snap) {
    // The action is filled in first and placed second, with an empty suffix. The structure needs
    // its matrix by now, because the placement reads it without a test.
    return RecalculatePosition(CreateAction(context, structure, entry, type, ""), structure, snap);
}

ActionsEntity& ActionsContextExtensions::CreateActionWithOffset(ActionsContext& context, const GameEntity& creature,
                                                                const ActionEntry& entry, const GameActionType& type) {
    ActionsEntity& action = CreateAction(context, entry, type);
    const std::string name = creature.hasName() ? creature.name().Value : std::string();
    action.AddName(name + "#" + Texts::ActionTypeText(type.Id));
    action.AddActionTarget(creature.id().Value);
    action.AddRadius(creature.hasRadius() ? creature.radius().Value : 0.0f);
    // Only a creature with the npc component gets an action radius. For others the component stays
    // absent.
    if (creature.hasNpc()) action.AddActionRadius(CharacterActionRadius);
    action.AddOwnerType(EOwnerType::Game);
    // Set for every creature action, and RecalculatePosition for creatures accordingly writes no
    // rotation.
    action.isIgnoreRotation(true);
    action.isVisibleActionIcon(true);
    return RecalculatePosition(action, creature);
}

bool ActionsContextExtensions::IsOffered(const ActionsEntity& action) {
    // The presence test comes first and short-circuits, so the visibility component is read only
    // when it exists.
    return !action.hasActionVisibility() || action.actionVisibility().IsVisible();
}

void ActionsContextExtensions::SetVisibilityForce(ActionsEntity& action, bool on, EActionVisibility bit) {
    const auto old =
        action.hasActionVisibility() ? static_cast<std::int32_t>(action.actionVisibility().Type) : std::int32_t{0};
    const auto mask = static_cast<std::int32_t>(bit);
    // On joins the mask with the old bits, off removes just the mask. For example, with an old
    // value of 5 and a mask of 4, on keeps 5 and off leaves 1. Setting a bit that is already set
    // still performs the replacement.
    action.ReplaceActionVisibility(static_cast<EActionVisibility>(on ? (old | mask) : (old & ~mask)));
}

ActionsEntity& ActionsContextExtensions::RecalculatePosition(ActionsEntity& action, const StructureEntity& structure,
                                                             const NavmeshSnap& snap) {
    const Platform::Matrix4x4& matrix = structure.matrix().Value;
    const Platform::Vector3 offset = structure.hasOffset() ? structure.offset().Vector : Platform::Vector3{};
    // With no offset the zero vector goes through the matrix, which gives the structure's own
    // origin.
    Platform::Vector3 position = TransformPoint(matrix, offset);
    // A structure with an action radius is used from around it, not from a point on the mesh.
    if (!structure.hasActionRadius()) position = snap(position);
    // Either angle counts as 0 when missing, and the sum is stored without wrapping: 90 plus an
    // offset of 45 gives 135, and 350 plus 20 gives 370.
    const float rotation = structure.hasRotation() ? structure.rotation().Angle : 0.0f;
    const float rotationOffset = structure.hasRotationOffset() ? structure.rotationOffset().Angle : 0.0f;
    // The structure's own icon offset takes the place of the default height and is not added to
    // it. It goes through the same matrix as the stand point, so it turns with the structure, but
    // it is never snapped to the mesh.
    const Platform::Vector3 icon = structure.hasActionIconOffset() ? structure.actionIconOffset().Vector
                                                                   : Platform::Vector3{0.0f, IconHeight, 0.0f};
    // Replace is used because this runs both on a newly created action with no place yet and on
    // one that is being moved.
    action.ReplacePosition(position);
    action.ReplaceRotation(rotation + rotationOffset);
    action.ReplaceActionIconPosition(TransformPoint(matrix, icon));
    return action;
}

ActionsEntity& ActionsContextExtensions::RecalculatePosition(ActionsEntity& action, const GameEntity& creature) {
    const Platform::Vector3 position = creature.position().Vector;
    action.ReplacePosition(position);
    const Platform::Vector3 offset =
        creature.hasActionIconOffset() ? creature.actionIconOffset().Vector : Platform::Vector3{};
    // Here the creature's offset is added on top of the default height, unlike for a structure. A
    // creature at (4, 0, 6) with an offset of (0, 0.5, 0) has its icon at (4, 3, 6).
    action.ReplaceActionIconPosition(position + Platform::Vector3{0.0f, IconHeight, 0.0f} + offset);
    return action;
}

ActionsEntity& ActionsContextExtensions::SetPosition(ActionsEntity& action, const Platform::Vector3& position,
                                                     float angle) {
    // Uses Add where RecalculatePosition uses Replace, so it suits only an action without position
    // and rotation. It sets no icon position and does not snap the point to the mesh, both of
    // which are left to the caller.
    action.AddPosition(position);
    action.AddRotation(angle);
    return action;
}

} // namespace Ecs::Structures
