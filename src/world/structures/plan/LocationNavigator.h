#pragma once

// The world questions the tutorial steps ask (is the player outdoors or in an enemy zone, is the
// first tutorial enemy dead, is the player near a structure or a character, which action of a
// station can be pointed at, which structure stands for a built building), and the names of the
// structures, characters and actions the base tutorial points at. Keeps no state: every answer is
// read from the contexts at the call, on the main thread.

#include "ai/npc/keys/NpcId.h"
#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Building/BuildingFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "world/building/keys/BuildingId.h"
#include "world/stations/keys/StationId.h"

#include <span>
#include <string_view>

namespace Ecs::Structures {

// What LocationNavigator keeps.
struct LocationNavigatorNeeds {
    BuildingContext& _buildings;
    StructureContext& _structures;
    ActionsContext& _actions;
    GameContext& _game;
    UmpireContext& _umpire;
};

class LocationNavigator : private Platform::Di::Keeps<LocationNavigatorNeeds> {
public:
    // Structure names, character ids, action addresses ("structure or character#action") and an
    // interface element.
    static constexpr std::string_view Bedroom = "MainHouse.GroundFloor.Bedroom";
    static constexpr std::string_view Terrace = "MainHouse.GroundFloor.Terrace";
    static constexpr std::string_view WorkZone = "WorkZone.Floor.Base";
    static constexpr std::string_view Outdoor = "Outdoor";
    static constexpr std::string_view EnemyZone = "Outdoor";
    static constexpr std::string_view EnemyZoneFirst = "Outdoor.EnemyZone_1";
    static constexpr std::string_view EdgeOfHome = "Outdoor.EdgeOfHome";
    static constexpr std::string_view DailyDrop = "Outdoor.CrateDrop";
    static constexpr std::string_view CrazyTutorialName = "CrazyTutorial";
    static constexpr std::string_view Dialogue = "Root.Dialogue";
    static constexpr std::string_view Dider = "Dider";
    static constexpr std::string_view DiderQuest = "Dider#Quest";
    static constexpr std::string_view EllieQuest = "Ellie#Quest";
    static constexpr std::string_view Dog = "Dog";
    static constexpr std::string_view DogQuest = "Dog#Quest";
    static constexpr std::string_view DogTask = "Dog#Heal";
    static constexpr std::string_view DogPet = "Dog#Pet";
    static constexpr std::string_view DailyDropAction = "Outdoor.CrateDrop#DailyDropOpen";
    static constexpr std::string_view DailyDropUnavailable = "Outdoor.CrateDrop#DailyDropUnavailable";

    // The typed ids the steps look characters, stations and buildings up by.
    inline static const Npc::NpcId CrazyTutorial{"CrazyTutorial"};
    inline static const Stations::StationId StationChest{"Station.Chest"};
    inline static const Stations::StationId StationCampfire{"Station.Campfire"};
    inline static const Stations::StationId StationWorkBench{"Station.Workbench"};
    inline static const Stations::StationId StationWaterFiller{"Station.WaterFiller"};
    inline static const Building::BuildingId BuildingChest{"Station.Chest"};
    inline static const Building::BuildingId BuildingDogHouse{"Station.DogHouse"};
    inline static const Building::BuildingId BuildingCampfire{"Station.Campfire"};
    inline static const Building::BuildingId BuildingWorkbench{"Station.Workbench"};
    inline static const Building::BuildingId BuildingWaterFiller{"Station.WaterFiller"};

    explicit LocationNavigator(const LocationNavigatorNeeds& needs) : Keeps(needs) {}

    // Whether the "Outdoor" area is active; false in a location without one.
    bool AreInOutdoor();
    // The same answer; whether to set the arrow makes no difference.
    bool GoToOutdoor(bool setArrow);
    // An existing, active zone whose signal is on.
    bool AreInEnemyZone(std::string_view zone);
    bool AreInFirstEnemyZone();
    // Unlocks (true) or locks (false) the zone; a missing zone is ignored.
    void SetActiveZone(std::string_view zone, bool value);
    void SetFirstEnemyZone(bool value);
    // The tutorial's first enemy; throws "No CrazyTutorial" without one.
    GameEntity& GetCrazyTutorial();
    // The first of the candidates; throws "No CrazyTutorial" when there are none.
    static GameEntity& GetCrazyTutorial(std::span<GameEntity* const> candidates);
    // True without the first enemy in the location; otherwise whether it is dead.
    bool IsFirstEnemyKilled();
    // Whether the player stands within reach of one of the structure's actions.
    bool AreInStructureRadius(const InstanceId& structure);
    bool PlayerAreInGameRadius(const InstanceId& creature, float radius);
    // A point exactly on the radius counts as inside.
    static bool AreInRadius(const Platform::Vector3& target, const Platform::Vector3& current, float radius);
    // The first action without any visibility flag of a structure of that station; none without.
    ActionsEntity* GetFirstAction(const Stations::StationId& station);
    // The structure targeted by the first building of that id that targets one; none when that
    // structure is gone (no other building of the id is tried) or no building targets one.
    StructureEntity* GetFirstBuildingStructure(const Building::BuildingId& id);
};

} // namespace Ecs::Structures
