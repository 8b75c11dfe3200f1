#pragma once

// The planners that take things from structures and bodies: picking up from the floor, gathering
// brushwood and berries, digging, mining and felling, searching shelves and bodies, and taking
// a loot box.

#include "commands/planners/structures/StructureWork.h"
#include "platform/di/Injection.h"

namespace Ecs::Handlers {

class UnlockListener;
class GatheringListener;

// What PickUpWithWeaponPlanner keeps.
struct PickUpWithWeaponPlannerNeeds {
    StructureContext& _structures;
};

// Picks up from the floor with the weapon in hand.
class PickUpWithWeaponPlanner final : public AStructurePlanner,
                                      private Platform::Di::Keeps<PickUpWithWeaponPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    PickUpWithWeaponPlanner(const PickUpWithWeaponPlannerNeeds& needs, CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What PickUpWithoutWeaponPlanner keeps.
struct PickUpWithoutWeaponPlannerNeeds {
    StructureContext& _structures;
};

// Gathers by hand: the weapon is put away for the long animation.
class PickUpWithoutWeaponPlanner final : public AStructurePlanner,
                                         private Platform::Di::Keeps<PickUpWithoutWeaponPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    PickUpWithoutWeaponPlanner(const PickUpWithoutWeaponPlannerNeeds& needs, CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What GatherResourcesWithToolPlanner keeps.
struct GatherResourcesWithToolPlannerNeeds {
    StructureContext& _structures;
    Platform::Di::From<UnlockListener, Humans::IAnimationStateListener> _listener;
    Zelk::Analytics::IAnalytics& _analytics;
};

// Digs with a tool the unlock listener finds; the count is kept in the scene.
class GatherResourcesWithToolPlanner final : public AStructurePlanner,
                                             private Platform::Di::Keeps<GatherResourcesWithToolPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    GatherResourcesWithToolPlanner(const GatherResourcesWithToolPlannerNeeds& needs, CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What GatherOneResourceWithToolPlanner keeps.
struct GatherOneResourceWithToolPlannerNeeds {
    StructureContext& _structures;
    Platform::Di::From<GatheringListener, Humans::IAnimationStateListener> _listener;
    Zelk::Analytics::IAnalytics& _analytics;
};

// Mines a vein or fells a tree strike by strike through the gathering listener. A resource used up
// plans nothing. The agent keeps facing the resource while it works, unless the action ignores
// rotation: then there is no angle to keep, and turning does not stop the work.
class GatherOneResourceWithToolPlanner final : public AStructurePlanner,
                                               private Platform::Di::Keeps<GatherOneResourceWithToolPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    GatherOneResourceWithToolPlanner(const GatherOneResourceWithToolPlannerNeeds& needs, CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;

    static constexpr std::int32_t Quantity = 1;
};

// What PickUpFromShelfPlanner keeps.
struct PickUpFromShelfPlannerNeeds {
    StructureContext& _structures;
};

// Searches a shelf; one searched before is only looked into again, briefly and for free.
class PickUpFromShelfPlanner final : public AStructurePlanner,
                                     private Platform::Di::Keeps<PickUpFromShelfPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    PickUpFromShelfPlanner(const PickUpFromShelfPlannerNeeds& needs, CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What PickUpFromEnemyPlanner keeps.
struct PickUpFromEnemyPlannerNeeds {
    StructureContext& _structures;
};

// Searches a body; one searched before is only looked into again.
class PickUpFromEnemyPlanner final : public AStructurePlanner,
                                     private Platform::Di::Keeps<PickUpFromEnemyPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    PickUpFromEnemyPlanner(const PickUpFromEnemyPlannerNeeds& needs, CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What LootboxPickupPlanner keeps.
struct LootboxPickupPlannerNeeds {
    StructureContext& _structures;
};

// Takes a loot box once its check passes; the chest's grade is reported.
class LootboxPickupPlanner final : public AStructurePlanner, private Platform::Di::Keeps<LootboxPickupPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    LootboxPickupPlanner(const LootboxPickupPlannerNeeds& needs, CommandBuilder& builder);

    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

} // namespace Ecs::Handlers
