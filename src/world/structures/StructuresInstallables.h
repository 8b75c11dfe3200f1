/*
 * Lists the structure classes that can be bound, each as a pair of a name and a class. The
 * includes bring in the class declarations and the macro, and the entries below are grouped by the
 * part of the structures they serve. No logic runs in the text of this header itself; what an
 * entry does is decided by its class and by the macro.
 */
#pragma once

// The structures' bindable classes: the plan's loading and presets, the structure builder, the
// action sets, operate flags and destruction, the change listeners and the transform sync, signals,
// triggers, exits, structure animation, floors and rooms. The
// composition includes this file into its registry.

#include "composition/catalog/Installable.h"
#include "world/structures/actions/RecalculateActionPositionOnOffsetChangedSystem.h"
#include "world/structures/actions/StructureActionsBuilder.h"
#include "world/structures/containers/ContainerBuilders.h"
#include "world/structures/containers/ContainerContent.h"
#include "world/structures/containers/ContainerFilters.h"
#include "world/structures/containers/ResourceFsm.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/destruction/StructureDestroyedSystems.h"
#include "world/structures/operate/OperateSystems.h"
#include "world/structures/plan/PlanInitializer.h"
#include "world/structures/plan/PlanObjectInitializers.h"
#include "world/structures/plan/PlanServices.h"
#include "world/structures/plan/PresetProviders.h"
#include "world/structures/plan/SetStationLevelBuildingSystem.h"
#include "world/structures/plan/StructureBuilder.h"
#include "world/structures/plan/UpdateStructureComponents.h"
#include "world/structures/signals/Exits.h"
#include "world/structures/signals/SignalSystems.h"
#include "world/structures/signals/StructureAnimation.h"
#include "world/structures/signals/StructureListenerSystems.h"
#include "world/structures/signals/TransformSync.h"
#include "world/structures/signals/Triggers.h"
#include "world/structures/view/FloorSystems.h"

// In each entry the quoted name repeats the class name without its namespace. The compiler checks
// the class but not the spelling in the quotes, so a rename has to change both by hand. A new
// class also needs its declaration visible above its entry.
VARNHOLT_INSTALLABLE("OnPlanLoadedSignalHandler", Ecs::Structures::OnPlanLoadedSignalHandler);
VARNHOLT_INSTALLABLE("PlanInitializer", Ecs::Structures::PlanInitializer);
VARNHOLT_INSTALLABLE("PlanObjectInitializerFacade", Ecs::Structures::PlanObjectInitializerFacade);
VARNHOLT_INSTALLABLE("StructureBehaviourPlanObjectInitializer",
                     Ecs::Structures::StructureBehaviourPlanObjectInitializer);
VARNHOLT_INSTALLABLE("PlanPrefabFactory", Ecs::Structures::PlanPrefabFactory);
// Preset classes are not kept together: LocationContainerPresetProvider follows two entries down,
// and RegularPresetSubProvider and PresetsProviderStrategy come after the transform systems.
VARNHOLT_INSTALLABLE("PlanPresetProvider", Ecs::Structures::PlanPresetProvider);
VARNHOLT_INSTALLABLE("StructureActionsBuilder", Ecs::Structures::StructureActionsBuilder);
VARNHOLT_INSTALLABLE("LocationContainerPresetProvider", Ecs::Structures::LocationContainerPresetProvider);
VARNHOLT_INSTALLABLE("StructureBuilder", Ecs::Structures::StructureBuilder);
// Three entries with close names follow, a command, a strategy and a system. They are separate
// classes, and each needs its own entry.
VARNHOLT_INSTALLABLE("UpdateStructureEntitiesCommand", Ecs::Structures::UpdateStructureEntitiesCommand);
VARNHOLT_INSTALLABLE("UpdateStructureComponentsStrategy", Ecs::Structures::UpdateStructureComponentsStrategy);
VARNHOLT_INSTALLABLE("UpdateStructureComponentsAfterInitializePrefabSystem",
                     Ecs::Structures::UpdateStructureComponentsAfterInitializePrefabSystem);
// The change listeners start here, but the family is spread out: OnSignalChangedStructureSystem is
// with the signals and OnVisibleChangedStructureSystem with the floors. The station level's
// counterpart, OnStationLevelChangedStructureSystem, belongs to the Stations namespace and has no
// entry in this list.
VARNHOLT_INSTALLABLE("OnBooleanChangedStructureSystem", Ecs::Structures::OnBooleanChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnFloatChangedStructureSystem", Ecs::Structures::OnFloatChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnOperateChangedStructureSystem", Ecs::Structures::OnOperateChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnParentChangedStructureSystem", Ecs::Structures::OnParentChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnRotationChangedStructureSystem", Ecs::Structures::OnRotationChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnStructureStateChangedStructureSystem", Ecs::Structures::OnStructureStateChangedStructureSystem);
VARNHOLT_INSTALLABLE("OnTransformChangedSystem", Ecs::Structures::OnTransformChangedSystem);
VARNHOLT_INSTALLABLE("OnSynchronizationStructureSystem", Ecs::Structures::OnSynchronizationStructureSystem);
VARNHOLT_INSTALLABLE("SynchronizeGameTransformSystem", Ecs::Structures::SynchronizeGameTransformSystem);
VARNHOLT_INSTALLABLE("RegularPresetSubProvider", Ecs::Structures::RegularPresetSubProvider);
VARNHOLT_INSTALLABLE("PresetsProviderStrategy", Ecs::Structures::PresetsProviderStrategy);
// Bound with the structures although it concerns station levels; the systems that complete a
// station's upgrade are in the Stations namespace and are not listed here.
VARNHOLT_INSTALLABLE("SetStationLevelBuildingSystem", Ecs::Structures::SetStationLevelBuildingSystem);
// OperateGameSystem and OperateSystem are two different classes, so take care which one an edit is
// meant for.
VARNHOLT_INSTALLABLE("OperateGameSystem", Ecs::Structures::OperateGameSystem);
VARNHOLT_INSTALLABLE("OperateSystem", Ecs::Structures::OperateSystem);
VARNHOLT_INSTALLABLE("BuildSystem", Ecs::Structures::BuildSystem);
VARNHOLT_INSTALLABLE("BlockedSystem", Ecs::Structures::BlockedSystem);
VARNHOLT_INSTALLABLE("LockedSystem", Ecs::Structures::LockedSystem);
VARNHOLT_INSTALLABLE("RecalculateActionPositionOnOffsetChangedSystem",
                     Ecs::Structures::RecalculateActionPositionOnOffsetChangedSystem);
// Destruction is split over two groups: these three entries, and ContainersDestroyedSystem at the
// end of the containers. A change to how a structure is taken down should look at both.
VARNHOLT_INSTALLABLE("StructureDestroyedSystem", Ecs::Structures::StructureDestroyedSystem);
VARNHOLT_INSTALLABLE("ActionsDestroyedSystem", Ecs::Structures::ActionsDestroyedSystem);
VARNHOLT_INSTALLABLE("StructureFinallyDestroyedSystem", Ecs::Structures::StructureFinallyDestroyedSystem);
// The one entry from outside Ecs::Structures. No include above carries its name, so its
// declaration has to arrive by way of another header.
VARNHOLT_INSTALLABLE("WorldIconsPanelPresenter", Ui::WorldIcons::WorldIconsPanelPresenter);

// Signals.
VARNHOLT_INSTALLABLE("PassSignalFromActionToStructureSystem", Ecs::Structures::PassSignalFromActionToStructureSystem);
VARNHOLT_INSTALLABLE("PassSignalToReceiverSystem", Ecs::Structures::PassSignalToReceiverSystem);
// PassActionSignalToIconUiSystem and PassActionSignalToViewReceiverSystem both start from an
// action's signal and differ in where it goes; they are bound separately.
VARNHOLT_INSTALLABLE("PassActionSignalToIconUiSystem", Ecs::Structures::PassActionSignalToIconUiSystem);
VARNHOLT_INSTALLABLE("PassCommandSignalToViewReceiverSystem", Ecs::Structures::PassCommandSignalToViewReceiverSystem);
VARNHOLT_INSTALLABLE("PassActionSignalToViewReceiverSystem", Ecs::Structures::PassActionSignalToViewReceiverSystem);
VARNHOLT_INSTALLABLE("OnSignalChangedStructureSystem", Ecs::Structures::OnSignalChangedStructureSystem);
// Triggers and exits.
VARNHOLT_INSTALLABLE("CoordinateTriggerHandler", Ecs::Structures::CoordinateTriggerHandler);
VARNHOLT_INSTALLABLE("SignalEmitterTriggerHandler", Ecs::Structures::SignalEmitterTriggerHandler);
VARNHOLT_INSTALLABLE("TriggerBehaviourHandler", Ecs::Structures::TriggerBehaviourHandler);
VARNHOLT_INSTALLABLE("ExitTriggerHandler", Ecs::Structures::ExitTriggerHandler);
// The four creating systems match the four handlers above by kind: coordinate, exit, signal
// emitter and behaviour. They are listed in another order, so compare them by name when adding or
// removing a kind.
VARNHOLT_INSTALLABLE("CreateCoordinateTriggerSystem", Ecs::Structures::CreateCoordinateTriggerSystem);
VARNHOLT_INSTALLABLE("CreateExitTriggerSystem", Ecs::Structures::CreateExitTriggerSystem);
VARNHOLT_INSTALLABLE("CreateSignalEmitterTriggerSystem", Ecs::Structures::CreateSignalEmitterTriggerSystem);
VARNHOLT_INSTALLABLE("CreateBehaviourTriggerSystem", Ecs::Structures::CreateBehaviourTriggerSystem);
// Exit here is the counterpart of Enter in the next entry, unlike ExitTriggerHandler and
// ShowExitStrategy, which deal with exits as places.
VARNHOLT_INSTALLABLE("OnTriggerExitHandlerSystem", Ecs::Structures::OnTriggerExitHandlerSystem);
VARNHOLT_INSTALLABLE("OnTriggerEnterHandlerSystem", Ecs::Structures::OnTriggerEnterHandlerSystem);
VARNHOLT_INSTALLABLE("ShowExitStrategy", Ecs::Structures::ShowExitStrategy);
VARNHOLT_INSTALLABLE("ArenaShowExitCommand", Ecs::Structures::ArenaShowExitCommand);
VARNHOLT_INSTALLABLE("ExitEnabler", Ecs::Structures::ExitEnabler);
// Leaving by an exit: the player stepping into one shows the way out (the map from the base).
VARNHOLT_INSTALLABLE("ShowExitWindowSystem", Ecs::Structures::ShowExitWindowSystem);
// Structure animation, over the resource state machine's least stand-in.
VARNHOLT_INSTALLABLE("ResourceFsm", Ecs::Structures::ResourceFsm);
// ResourceFsm, bound just above, has its header among the containers' includes though it is listed
// with the animation.
VARNHOLT_INSTALLABLE("StructurePassAnimationExecuteEventToStateSystem",
                     Ecs::Structures::StructurePassAnimationExecuteEventToStateSystem);
VARNHOLT_INSTALLABLE("StructureNextAnimationStateSystem", Ecs::Structures::StructureNextAnimationStateSystem);
// Floors, rooms and visibility.
VARNHOLT_INSTALLABLE("RoomActivationSystem", Ecs::Structures::RoomActivationSystem);
VARNHOLT_INSTALLABLE("FloorActivationSystem", Ecs::Structures::FloorActivationSystem);
VARNHOLT_INSTALLABLE("BuildingDeactivationSystem", Ecs::Structures::BuildingDeactivationSystem);
VARNHOLT_INSTALLABLE("FloorVisibilitySystem", Ecs::Structures::FloorVisibilitySystem);
// The floor group also takes in NPC systems: this one, NpcInFloorVisibilitySystem and
// OnNpcChangeFloorSystem.
VARNHOLT_INSTALLABLE("OnNpcMoveSystem", Ecs::Structures::OnNpcMoveSystem);
VARNHOLT_INSTALLABLE("NpcInFloorVisibilitySystem", Ecs::Structures::NpcInFloorVisibilitySystem);
VARNHOLT_INSTALLABLE("HiddenSystem", Ecs::Structures::HiddenSystem);
VARNHOLT_INSTALLABLE("OnNpcChangeFloorSystem", Ecs::Structures::OnNpcChangeFloorSystem);
VARNHOLT_INSTALLABLE("OnVisibleChangedStructureSystem", Ecs::Structures::OnVisibleChangedStructureSystem);
// Structure containers.
VARNHOLT_INSTALLABLE("ContainerAddedSystem", Ecs::Structures::ContainerAddedSystem);
// The facade and the entity factory come first, then ten builders for particular kinds of
// container. Another kind of builder needs an entry of its own beside them.
VARNHOLT_INSTALLABLE("ContainerBuilderFacade", Ecs::Structures::ContainerBuilderFacade);
VARNHOLT_INSTALLABLE("ContainerEntityFactory", Ecs::Structures::ContainerEntityFactory);
VARNHOLT_INSTALLABLE("ItemContainerBuilder", Ecs::Structures::ItemContainerBuilder);
VARNHOLT_INSTALLABLE("LootContainerBuilder", Ecs::Structures::LootContainerBuilder);
VARNHOLT_INSTALLABLE("LootboxContainerBuilder", Ecs::Structures::LootboxContainerBuilder);
VARNHOLT_INSTALLABLE("NpcStructureContainerBuilder", Ecs::Structures::NpcStructureContainerBuilder);
VARNHOLT_INSTALLABLE("ShelfContainerBuilder", Ecs::Structures::ShelfContainerBuilder);
VARNHOLT_INSTALLABLE("ResourceContainerBuilder", Ecs::Structures::ResourceContainerBuilder);
VARNHOLT_INSTALLABLE("StashContainerBuilder", Ecs::Structures::StashContainerBuilder);
VARNHOLT_INSTALLABLE("VehicleContainerBuilder", Ecs::Structures::VehicleContainerBuilder);
VARNHOLT_INSTALLABLE("StationContainerBuilder", Ecs::Structures::StationContainerBuilder);
VARNHOLT_INSTALLABLE("MotorcycleContainerBuilder", Ecs::Structures::MotorcycleContainerBuilder);
// Its code lies with the station upgrades, not with the containers. The class names
// IVipChestUnlockCells in its Injection alias, the interface through which it is offered, and
// inherits the constructor that takes its Needs struct.
VARNHOLT_INSTALLABLE("VipChestUnlockCellsProcessor", Ecs::Structures::VipChestUnlockCellsProcessor);
// The two filters differ in one word, Build against Result, and are separate bindings.
VARNHOLT_INSTALLABLE("StationBuildContainerFilter", Ecs::Structures::StationBuildContainerFilter);
VARNHOLT_INSTALLABLE("StationResultContainerFilter", Ecs::Structures::StationResultContainerFilter);
VARNHOLT_INSTALLABLE("ContainersDestroyedSystem", Ecs::Structures::ContainersDestroyedSystem);
// Container content, shelves and pickups.
VARNHOLT_INSTALLABLE("ShelfFillerDatabase", Ecs::Structures::ShelfFillerDatabase);
VARNHOLT_INSTALLABLE("RegisterShelfFillerSystem", Ecs::Structures::RegisterShelfFillerSystem);
// Filling is spread over several classes: the shelf filler's database and its registering system
// above, this system, and the one for a building's first run below.
VARNHOLT_INSTALLABLE("ContentFillerSystem", Ecs::Structures::ContentFillerSystem);
VARNHOLT_INSTALLABLE("FillBuildingContainerFirstRunSystem", Ecs::Structures::FillBuildingContainerFirstRunSystem);
VARNHOLT_INSTALLABLE("BrokenSystem", Ecs::Structures::BrokenSystem);
