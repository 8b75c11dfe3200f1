#pragma once

#include "ai/fsm/keys/FsmBlueprint.h"
#include "ai/fsm/keys/Scenario/EScenarioType.h"
#include "ai/fsm/keys/Scenario/ScenarioId.h"
#include "startup/scenes/keys/LocationId.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Fsm {
class FsmBlueprintsDatabase;
}

namespace Ecs::Scenario {

// One scenario: a small machine of its blueprint, started where the player arrives.
struct Scenario {
    ScenarioId Id;
    EScenarioType Type = EScenarioType::SituationalTutorial;
    Fsm::FsmBlueprintRef Blueprint;
    // Where it is activated: the player's location must be one of these.
    std::vector<Plan::LocationId> Locations;
    // Activated only once the forest location has been loaded.
    bool RequireForestVisit = false;
    // Never activated again once it has reached its active phase.
    bool IsOneTime = false;
    // During the active phase the destination arrows and the quest interface path are off.
    bool DisableArrowsInActiveState = false;
};

// Every scenario of the game, in authoring order (activation walks them so). Read only after load.
class ScenarioDatabase {
public:
    static constexpr std::string_view Folder = "scenarios";
    static constexpr std::string_view FileName = "scenarios.json";

    explicit ScenarioDatabase(std::vector<Scenario> scenarios) : Scenarios(std::move(scenarios)) {}

    // "scenarios/scenarios.json": each row names its blueprint, which must be a scenario machine of
    // the blueprints table. Throws on the first fault, naming the file and the row.
    static std::unique_ptr<ScenarioDatabase> Load(const std::filesystem::path& file,
                                                  const Fsm::FsmBlueprintsDatabase& blueprints);
    static std::unique_ptr<ScenarioDatabase> Parse(const std::string& text, const std::string& fileName,
                                                   const Fsm::FsmBlueprintsDatabase& blueprints);

    // The first scenario of that id; throws when there is none.
    const Scenario& Get(const ScenarioId& id) const;

    const std::vector<Scenario> Scenarios;
};

} // namespace Ecs::Scenario
