/*
 * Turns the scenarios JSON into a ScenarioDatabase and finds scenarios in it by id. Load and Parse
 * differ only in where the document comes from; both hand it to Read, which fills one Scenario per
 * row. Read resolves blueprint names as it goes, so the blueprints table has to be loaded first.
 */
#include "progression/dialogues/scenario/ScenarioDatabase.h"

#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

namespace Ecs::Scenario {

namespace {

using Json = nlohmann::json;
using Fields = ::Databases::Content::Fields;
using ::Databases::Content::Quoted;

std::unique_ptr<ScenarioDatabase> Read(const Json& document, const std::string& fileName,
                                       const Fsm::FsmBlueprintsDatabase& blueprints) {
    Fields root(document, fileName);
    std::vector<Scenario> scenarios;
    ::Databases::Content::UniqueIds ids;
    root.Objects("Scenarios", [&](Fields& row) {
        // The reference is good only until the next row's emplace_back, which may move the
        // vector's storage; nothing keeps it beyond this row.
        Scenario& scenario = scenarios.emplace_back();
        row.Required("Id", scenario.Id);
        if (scenario.Id.Value().empty()) row.Refuse("Id", "an empty id");
        ids.Add(row, "Id", scenario.Id.Value());
        row.RequiredEnum("Type", scenario.Type, EScenarioTypeMembers, "scenario type");
        std::string blueprint;
        row.Required("Blueprint", blueprint);
        scenario.Blueprint = blueprints.Find(blueprint);
        // This check must come before the type check, which dereferences the blueprint; it relies
        // on Refuse throwing.
        if (!scenario.Blueprint) row.Refuse("Blueprint", "no state machine is named " + Quoted(blueprint));
        if (scenario.Blueprint->Type != Fsm::EFsmType::Scenario)
            row.Refuse("Blueprint", Quoted(blueprint) + " is no scenario machine");
        row.Read("Locations", scenario.Locations);
        row.Read("RequireForestVisit", scenario.RequireForestVisit);
        row.Read("IsOneTime", scenario.IsOneTime);
        row.Read("DisableArrowsInActiveState", scenario.DisableArrowsInActiveState);
    });
    root.Done();
    return std::make_unique<ScenarioDatabase>(std::move(scenarios));
}

} // namespace

std::unique_ptr<ScenarioDatabase> ScenarioDatabase::Load(const std::filesystem::path& file,
                                                         const Fsm::FsmBlueprintsDatabase& blueprints) {
    return Read(::Databases::Content::ReadFile(file), file.generic_string(), blueprints);
}

std::unique_ptr<ScenarioDatabase> ScenarioDatabase::Parse(const std::string& text, const std::string& fileName,
                                                          const Fsm::FsmBlueprintsDatabase& blueprints) {
    return Read(::Databases::Content::ParseText(text, fileName), fileName, blueprints);
}

const Scenario& ScenarioDatabase::Get(const ScenarioId& id) const {
    // A linear walk in authoring order. The reference returned points into the constant Scenarios
    // vector, so it holds as long as the database lives.
    for (const Scenario& scenario : Scenarios) {
        if (scenario.Id == id) return scenario;
    }
    throw Platform::Exception("Scenario with ScenarioId [" + id.ToString() + "] not found!");
}

} // namespace Ecs::Scenario
