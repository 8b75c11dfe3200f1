#pragma once

// The world map's chapter: the steps that wait for the forest quest and lead the player across the
// map to the forest (the bound ones), and the trips to the House and back to the Base, built with
// their values for a step list that asks for them. Each forest step passes at once once the forest
// quest is ready to hand in or handed in; each House or Base trip step once the dog has been healed.
// Those short-cuts are tested before the family's own logic.

#include "platform/di/Injection.h"
#include "progression/quests/keys/QuestId.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/MapTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/runner/TutorialUtilitySteps.h"

#include <cstdint>
#include <string>

class DuderoContext;
class GameContext;
class MapContext;

namespace Ecs::Building::Ui {
class BuildingCameraModel;
}
namespace Ecs::Quests {
class QuestContextProvider;
}
namespace Shared {
class SharedContextProvider;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Tutorial::MapWorld {

// The steps below, one row each.
inline const StepRow MapPressBaseRow{1010, "MapPressBase"};
inline const StepRow MapWaitStartQuest7Row{1010, "MapWaitStartQuest7"};
inline const StepRow MapPressForestRow{1020, "MapPressForest"};
inline const StepRow MapForestPressRunRow{1030, "MapForestPressRun"};
inline const StepRow MapForestOpenHudRow{1035, "MapForestOpenHud"};
inline const StepRow MapPressEnterForestRow{1040, "MapPressEnterForest"};
inline const StepRow MapWaitCompleteQuest7Row{1050, "MapWaitCompleteQuest7"};
inline const StepRow MapWaitCompleteQuest4Row{2005, "MapWaitCompleteQuest4"};
inline const StepRow MapPressHouseRow{2010, "MapPressHouse"};
inline const StepRow MapHousePressRunRow{2020, "MapHousePressRun"};
inline const StepRow MapPressEnterHouseRow{2030, "MapPressEnterHouse"};
inline const StepRow MapCheckHouseRow{3010, "MapCheckHouseTutorial"};
inline const StepRow MapBasePressRunRow{3020, "MapBasePressRun"};
inline const StepRow MapPressEnterBaseRow{3030, "MapPressEnterBase"};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// The map's names the chapter's steps point at and arrive at.
struct MapPlaces {
    static inline const std::string Forest = "Location.Forest";
    static inline const std::string House = "Location.House";
    static inline const std::string Base = "Location.Base";
    static inline const std::string ForestPoint = "Root.Map.Location.Forest";
    static inline const std::string HousePoint = "Root.Map.Location.House";
    static inline const std::string BasePoint = "Root.Map.Location.Base";
};

// The forest quest: ready to hand in (its Quest entity says so) or handed in at least once.
class ForestQuest {
public:
    ForestQuest(const ::Zelk::Statistics::IStatistics& statistics, ::Ecs::Quests::QuestContextProvider& quests);

    bool Started() const;
    bool ReadyOrComplete() const;
    bool Complete() const;

private:
    const ::Zelk::Statistics::IStatistics& _statistics;
    ::Ecs::Quests::QuestContextProvider& _quests;
    const ::Ecs::Quests::QuestId _quest;
};

// The player's dog healed at least once.
bool DogHealed(const ::Zelk::Statistics::IStatistics& statistics);

// The Shared player's location, or nothing (null) without a player or a location.
const std::string* PlayerLocation(::Shared::SharedContextProvider& shared);

// A family's step that passes at once while the forest quest is ready or complete.
template <typename TFamily, typename TNeeds>
class AForestQuestStep : public TFamily {
public:
    AForestQuestStep(const TNeeds& needs, const ::Zelk::Statistics::IStatistics& statistics,
                     ::Ecs::Quests::QuestContextProvider& quests)
        : TFamily(needs), _forestQuest(statistics, quests) {}

    EPathProcessResult Execute() override {
        return _forestQuest.ReadyOrComplete() ? EPathProcessResult::Success : TFamily::Execute();
    }

private:
    ForestQuest _forestQuest;
};

// A family's step that passes at once once the dog has been healed.
template <typename TFamily, typename TNeeds>
class ADogHealedStep : public TFamily {
public:
    ADogHealedStep(const TNeeds& needs, const ::Zelk::Statistics::IStatistics& statistics)
        : TFamily(needs), _statistics(statistics) {}

    EPathProcessResult Execute() override {
        return DogHealed(_statistics) ? EPathProcessResult::Success : TFamily::Execute();
    }

protected:
    const ::Zelk::Statistics::IStatistics& _statistics;
};

using APointStep = Duderos::Tutorial::AMapPressPointTutorialStep;
using APointNeeds = Duderos::Tutorial::AMapPressPointTutorialStepNeeds;
using ARunStep = Duderos::Tutorial::AMapPressRunTutorialStep;
using ARunNeeds = Duderos::Tutorial::AMapPressRunTutorialStepNeeds;
using AEnterStep = AMapPressEnterTutorialStep;
using AEnterNeeds = AMapPressEnterTutorialStepNeeds;
using AQuestStep = Duderos::Tutorial::AWaitCompleteQuestTutorialStep;
using AQuestNeeds = Duderos::Tutorial::AWaitCompleteQuestTutorialStepNeeds;

// --- 1005: the chapter begins ---

class StartMapTutorialTutorialStep final
    : public Duderos::Tutorial::AConstantTutorialStep<1005, EPathProcessResult::Success> {
public:
    static inline const std::string StepId = "StartMapTutorial";
    const std::string& Id() const override { return StepId; }
};

// --- 1010: the Base's point, until the Base has been visited (bound by no step list) ---

// What MapPressBaseTutorialStep keeps.
struct MapPressBaseTutorialStepNeeds {
    DuderoContext& _dudero;
    const ::Zelk::Statistics::IStatistics& _statistics;
};

// The finger on the Base's point shows while the map window does.
class MapPressBaseTutorialStep final : public ARowStep<ITutorialStep, MapPressBaseRow>,
                                       private Platform::Di::Keeps<MapPressBaseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    static inline const std::string VisitedBase = "Location.Visited.Base";
    using Keeps::Keeps;

    const std::string& Point() const { return MapPlaces::BasePoint; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// --- 1010: the forest quest taken ---

// What MapWaitStartQuest7TutorialStep keeps.
struct MapWaitStartQuest7TutorialStepNeeds {
    const ::Zelk::Statistics::IStatistics& _statistics;
    ::Ecs::Quests::QuestContextProvider& _quests;
};

// Passes as soon as the quest exists, however far it has gone, or once it was handed in.
class MapWaitStartQuest7TutorialStep final : public ARowStep<ITutorialStep, MapWaitStartQuest7Row>,
                                             private Platform::Di::Keeps<MapWaitStartQuest7TutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    explicit MapWaitStartQuest7TutorialStep(const MapWaitStartQuest7TutorialStepNeeds& needs)
        : Keeps(needs), _forestQuest(_statistics, _quests) {}

    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override {
        return _forestQuest.Started() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
    }

private:
    ForestQuest _forestQuest;
};

// --- 1020 to 1040: to the forest ---

class MapPressForestTutorialStep final : public ARowStep<AForestQuestStep<APointStep, APointNeeds>, MapPressForestRow> {
public:
    using ARowStep::ARowStep;
    const std::string& Point() const override { return MapPlaces::ForestPoint; }
};

class MapForestPressRunTutorialStep final
    : public ARowStep<AForestQuestStep<ARunStep, ARunNeeds>, MapForestPressRunRow> {
public:
    using ARowStep::ARowStep;
    const std::string& LocationName() const override { return MapPlaces::Forest; }
};

// What MapForestOpenHudTutorialStep keeps.
struct MapForestOpenHudTutorialStepNeeds {
    DuderoContext& _dudero;
    const ::Zelk::Statistics::IStatistics& _statistics;
    ::Ecs::Quests::QuestContextProvider& _quests;
};

// The path to the HUD while waiting for the map window to show.
class MapForestOpenHudTutorialStep final : public ARowStep<ITutorialStep, MapForestOpenHudRow>,
                                           private Platform::Di::Keeps<MapForestOpenHudTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    explicit MapForestOpenHudTutorialStep(const MapForestOpenHudTutorialStepNeeds& needs)
        : Keeps(needs), _forestQuest(_statistics, _quests) {}

    void Enter() override;
    // Takes the arrow and the path away.
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    ForestQuest _forestQuest;
};

class MapPressEnterForestTutorialStep final
    : public ARowStep<AForestQuestStep<AEnterStep, AEnterNeeds>, MapPressEnterForestRow> {
public:
    using ARowStep::ARowStep;
    const std::string& Point() const override { return MapPlaces::ForestPoint; }
    const std::string& Scene() const override { return MapPlaces::Forest; }
};

// --- 1050: the forest quest handed in ---

// What MapWaitCompleteQuest7TutorialStep keeps.
struct MapWaitCompleteQuest7TutorialStepNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// Waits for the quest while the player is in the forest; anywhere else goes back a step (to the
// step that enters the forest). Without a player or a location it waits.
class MapWaitCompleteQuest7TutorialStep final : public ARowStep<AQuestStep, MapWaitCompleteQuest7Row>,
                                                private Platform::Di::Keeps<MapWaitCompleteQuest7TutorialStepNeeds> {
public:
    MapWaitCompleteQuest7TutorialStep(const AQuestNeeds& needs, const MapWaitCompleteQuest7TutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<MapWaitCompleteQuest7TutorialStepNeeds>(own) {}

    const ::Ecs::Quests::QuestId& QuestId() const override { return _quest; }
    EPathProcessResult ResultIfFail() const override { return EPathProcessResult::InProgress; }
    EPathProcessResult Execute() override;

private:
    const ::Ecs::Quests::QuestId _quest{"Quest.7"};
};

// --- 2005 to 2030: the House's quest and the trip to the House (bound by no step list) ---

// Goes back while the quest is not handed in, except outside the House, where it waits; a player
// without a location counts as outside.
class MapWaitCompleteQuest4TutorialStep final : public ARowStep<AQuestStep, MapWaitCompleteQuest4Row> {
public:
    MapWaitCompleteQuest4TutorialStep(const AQuestNeeds& needs, ::Shared::SharedContextProvider& shared)
        : ARowStep(needs), _shared(shared) {}

    const ::Ecs::Quests::QuestId& QuestId() const override { return _quest; }
    EPathProcessResult ResultIfFail() const override { return EPathProcessResult::Failed; }
    EPathProcessResult Execute() override;

private:
    ::Shared::SharedContextProvider& _shared;
    const ::Ecs::Quests::QuestId _quest{"Quest.4"};
};

// Also brings the map's camera to the House on entering.
class MapPressHouseTutorialStep final : public ARowStep<ADogHealedStep<APointStep, APointNeeds>, MapPressHouseRow> {
public:
    MapPressHouseTutorialStep(const APointNeeds& needs, const ::Zelk::Statistics::IStatistics& statistics,
                              GameContext& game, MapContext& map, ::Ecs::Building::Ui::BuildingCameraModel& camera)
        : ARowStep(needs, statistics), _game(game), _map(map), _camera(camera) {}

    const std::string& Point() const override { return MapPlaces::HousePoint; }
    // The camera target "BuildingTarget" moved to the House's place on the map and the camera made
    // to follow it at once; a missing target or House moves nothing.
    void Enter() override;

private:
    GameContext& _game;
    MapContext& _map;
    ::Ecs::Building::Ui::BuildingCameraModel& _camera;
};

class MapLastStepTutorialStep final
    : public Duderos::Tutorial::AConstantTutorialStep<2010, EPathProcessResult::Success> {
public:
    static inline const std::string StepId = "MapLastStep";
    const std::string& Id() const override { return StepId; }
};

class MapHousePressRunTutorialStep final : public ARowStep<ADogHealedStep<ARunStep, ARunNeeds>, MapHousePressRunRow> {
public:
    using ARowStep::ARowStep;
    const std::string& LocationName() const override { return MapPlaces::House; }
};

class MapPressEnterHouseTutorialStep final
    : public ARowStep<ADogHealedStep<AEnterStep, AEnterNeeds>, MapPressEnterHouseRow> {
public:
    using ARowStep::ARowStep;
    const std::string& Point() const override { return MapPlaces::HousePoint; }
    const std::string& Scene() const override { return MapPlaces::House; }
};

// --- 3010 to 3030: back to the Base once the dog is healed (bound by no step list) ---

// What MapCheckHouseTutorialStep keeps.
struct MapCheckHouseTutorialStepNeeds {
    const ::Zelk::Statistics::IStatistics& _statistics;
};

// Passes once the dog has been healed; goes back otherwise.
class MapCheckHouseTutorialStep final : public ARowStep<ITutorialStep, MapCheckHouseRow>,
                                        private Platform::Di::Keeps<MapCheckHouseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override {
        return DogHealed(_statistics) ? EPathProcessResult::Success : EPathProcessResult::Failed;
    }
};

class MapBasePressRunTutorialStep final : public ARowStep<ADogHealedStep<ARunStep, ARunNeeds>, MapBasePressRunRow> {
public:
    using ARowStep::ARowStep;
    const std::string& LocationName() const override { return MapPlaces::Base; }
};

class MapPressEnterBaseTutorialStep final
    : public ARowStep<ADogHealedStep<AEnterStep, AEnterNeeds>, MapPressEnterBaseRow> {
public:
    using ARowStep::ARowStep;
    const std::string& Point() const override { return MapPlaces::BasePoint; }
    const std::string& Scene() const override { return MapPlaces::Base; }
};

} // namespace Ecs::Tutorial::MapWorld
