#pragma once

// The step families of crafting at a station: choose a recipe, press craft, take the result.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "progression/tutorial/ITutorialStep.h"
#include "world/building/keys/BuildingId.h"
#include "world/stations/keys/BlueprintId.h"

#include <string>
#include <vector>

namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Ecs::Structures {
class LocationNavigator;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Duderos::Tutorial {

// The station window's button of the first queued craft.
inline const std::string StationQueueFirstButton = "Root.Station.Panel.QueueFirst";

// What ASelectRecipeTutorialStep keeps.
struct ASelectRecipeTutorialStepNeeds {
    DuderoContext& _dudero;
    StructureContext& _structures;
    Zelk::Statistics::IStatistics& _statistics;
    Structures::LocationNavigator& _navigator;
};

// Choose a recipe in the station window; a craft already queued passes at once with the finger on
// the queue button. Closing the window steps back.
class ASelectRecipeTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<ASelectRecipeTutorialStepNeeds> {
public:
    static inline const std::string DefaultId = "BaseSelectRecipe";

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

    virtual const Blueprints::BlueprintId& Blueprint() const = 0;
    const std::string& Id() const override { return DefaultId; }
    virtual const std::string& QueueButton() const { return StationQueueFirstButton; }
    // A statistics key that, once complete, passes the step; empty never does.
    virtual const std::string& Key() const;
    virtual const Building::BuildingId& Station() const;

private:
    InstanceId _station = InstanceId::None();
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Duderos::Tutorial::Quest3::Craft {

// What ACraftRecipeTutorialStep keeps: the same as the recipe step.
using ACraftRecipeTutorialStepNeeds = ASelectRecipeTutorialStepNeeds;

// Press the craft button for the chosen recipe; losing the recipe tile or the window steps back.
class ACraftRecipeTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<ACraftRecipeTutorialStepNeeds> {
public:
    static inline const std::string Craft = "Root.Station.Panel.CraftButton";

    using Keeps::Keeps;

    EPathProcessResult Execute() override;
    virtual const Blueprints::BlueprintId& Blueprint() const = 0;
    virtual const std::string& Key() const = 0;
    virtual const Building::BuildingId& Station() const = 0;
    void Enter() override;
    void Exit() override;
    std::vector<std::string> PointsAt() const override { return {Craft}; }

private:
    InstanceId _station = InstanceId::None();
};

} // namespace Ecs::Duderos::Tutorial::Quest3::Craft

namespace Ecs::Duderos::Tutorial {

// What ATakeRecipeTutorialStep keeps.
struct ATakeRecipeTutorialStepNeeds {
    Storekeeper::IPlayerInventoryAndChest& _inventory;
    StructureContext& _structures;
    DuderoContext& _dudero;
    Zelk::Statistics::IStatistics& _statistics;
    Structures::LocationNavigator& _navigator;
};

// Wait for the craft to finish and take the result from the queue: only the queue button keeps a
// finger, and the result counts in the inventory or the chest.
class ATakeRecipeTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<ATakeRecipeTutorialStepNeeds> {
public:
    explicit ATakeRecipeTutorialStep(const ATakeRecipeTutorialStepNeeds& needs);

    EPathProcessResult Execute() override;
    virtual const std::string& QueueButton() const { return StationQueueFirstButton; }
    virtual const Zelk::Storekeeper::ItemId& Item() const = 0;
    virtual const std::string& Key() const = 0;
    virtual const Building::BuildingId& Station() const = 0;
    void Enter() override;
    void Exit() override;

private:
    InstanceId _station = InstanceId::None();
    Platform::Ecs::Group<DuderoEntity>& _pointed;
    // The pointed elements of a frame: clearing the flag changes the group.
    std::vector<DuderoEntity*> _buffer;
};

} // namespace Ecs::Duderos::Tutorial
