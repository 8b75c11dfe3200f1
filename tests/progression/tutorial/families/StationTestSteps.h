/*
 * Gives the abstract station and recipe steps fixed answers, so that tests can run them without
 * any tutorial chapter. Values a test may vary are public fields that the overrides return, and
 * they should be set before Enter; the rest is hard-coded. The shared constants tie the steps to
 * RecipeWorldBase, which builds the bench, window, tile and buttons under the same ids and names
 * that the steps look for.
 */
#pragma once

// Concrete steps of the station and recipe families, as the chapters will declare them, with the
// names and ids they test with.

#include "StationFamilyWorld.h"

#include "progression/tutorial/families/RecipeTutorialSteps.h"
#include "progression/tutorial/families/StationTutorialSteps.h"

#include <cstdint>
#include <string>

namespace Tests::TutorialFamilies {

using Ecs::Duderos::Tutorial::AOpenBuildingStationTutorialStep;
using Ecs::Duderos::Tutorial::AOpenStationTutorialStep;
using Ecs::Duderos::Tutorial::ASelectRecipeTutorialStep;
using Ecs::Duderos::Tutorial::ATakeRecipeTutorialStep;
using Ecs::Duderos::Tutorial::Quest3::Craft::ACraftRecipeTutorialStep;
using Ecs::Tutorial::Interfaces::AUpgradeStationTutorialStep;

// Inline keeps one object per constant however many test files include this header, which suits
// overrides such as Target() that return references to them.
inline const std::string PrimaryButton = "Root.Hud.ActionsHudPanel.PrimaryButton";
inline const Ecs::Building::BuildingId Workbench{"Station.Workbench"};
inline const Blueprints::BlueprintId Nails{"Nails"};
// Ends in the value of the Nails blueprint id. The step is given the blueprint alone and has to
// arrive at this tile, so the two must change together.
inline const std::string NailsTile = "StationBlueprint.Nails";
inline const std::string QueueFirst = "Root.Station.Panel.QueueFirst";
inline const std::string CraftButton = "Root.Station.Panel.CraftButton";

// Aims at one structure by its instance id, which exists only once the test has created the
// structure; hence the target starts as None.
class OpenStation final : public AOpenStationTutorialStep {
public:
    using AOpenStationTutorialStep::AOpenStationTutorialStep;
    std::int32_t Index() const override { return 4020; }
    const std::string& Id() const override { return id; }
    InstanceId Target() const override { return target; }
    EStationType Type() const override { return type; }

    std::string id = "CityUseTurret";
    InstanceId target = InstanceId::None();
    EStationType type = EStationType::Turret;
};

// Aims at a building id instead of an instance id, so the target can be a constant and the
// structure is found when the step is entered.
class OpenBuildingStation final : public AOpenBuildingStationTutorialStep {
public:
    using AOpenBuildingStationTutorialStep::AOpenBuildingStationTutorialStep;
    std::int32_t Index() const override { return 13030; }
    const std::string& Id() const override { return id; }
    const Ecs::Building::BuildingId& Target() const override { return Workbench; }
    EStationType Type() const override { return EStationType::Station; }

    std::string id = "BaseOpenWorkbench";
};

class UpgradeStation final : public AUpgradeStationTutorialStep {
public:
    using AUpgradeStationTutorialStep::AUpgradeStationTutorialStep;
    std::int32_t Index() const override { return 4030; }
    const std::string& Id() const override { return id; }
    const Stations::StationId& Station() const override { return station; }
    // A turret at level 1 keeps the step waiting, one at level 2 completes it.
    std::int32_t Level() const override { return 2; }
    const std::string& Window() const override { return window; }
    const std::string& TargetUi() const override { return target; }

    std::string id = "CityRepairTurret";
    Stations::StationId station{"Station.Turret"};
    std::string window = "Root.TurretWindow";
    std::string target = "Root.TurretWindow.Repair";
};

class SelectRecipe final : public ASelectRecipeTutorialStep {
public:
    using ASelectRecipeTutorialStep::ASelectRecipeTutorialStep;
    std::int32_t Index() const override { return 13040; }
    const Blueprints::BlueprintId& Blueprint() const override { return Nails; }
    const std::string& Key() const override { return key; }
    const Ecs::Building::BuildingId& Station() const override { return Workbench; }

    std::string key;
};

class CraftRecipe final : public ACraftRecipeTutorialStep {
public:
    using ACraftRecipeTutorialStep::ACraftRecipeTutorialStep;
    std::int32_t Index() const override { return 13050; }
    const std::string& Id() const override { return id; }
    const Blueprints::BlueprintId& Blueprint() const override { return Nails; }
    const std::string& Key() const override { return key; }
    const Ecs::Building::BuildingId& Station() const override { return Workbench; }

    std::string id = "BaseCraftNailsRecipe";
    // Differs from the key of TakeRecipe, so recording a craft does not complete the taking step.
    std::string key = "Craft.Nails";
};

class TakeRecipe final : public ATakeRecipeTutorialStep {
public:
    using ATakeRecipeTutorialStep::ATakeRecipeTutorialStep;
    std::int32_t Index() const override { return 13060; }
    const std::string& Id() const override { return id; }
    const ItemId& Item() const override { return item; }
    const std::string& Key() const override { return key; }
    const Ecs::Building::BuildingId& Station() const override { return Workbench; }

    std::string id = "BaseTakeNails";
    // Must equal the name under which a test puts the item into HeldGoods, which looks items up by
    // this value.
    ItemId item{"Nails"};
    std::string key = "Take.Nails";
};

// The workbench the player stands at, its window open, the nails tile and the panel's buttons.
struct RecipeWorldBase : StationFamilyWorld {
    // The bench is a member with an initializer, so it already exists when this body links the
    // window to it.
    RecipeWorldBase() {
        OpenWindow("Root.Station", bench);
        Element(NailsTile);
        Element(QueueFirst);
        Element(CraftButton);
    }
    // Keeps the element and its link and just deactivates it. Find is dereferenced unchecked,
    // which relies on the constructor having created the window.
    void CloseWindow() { Find("Root.Station")->isActive(false); }

    // Station() also adds the highlighted action and a completed building, so the player starts
    // within the radius.
    StructureEntity& bench = Station(Workbench, "Workbench");
};

} // namespace Tests::TutorialFamilies
