// The rules' tables: characters, NPCs, quests, incidents, locations, containers, the state machines
// with the scenarios built on them, and the startup settings read beside them.

#include "composition/ProjectContent.h"

#include "ai/fsm/BlackboardValues.h"
#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmDependencies.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/conditions/ConditionReaders.h"
#include "ai/npc/states/NpcStateReaders.h"
#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ai/npc/trees/TreeTable.h"
#include "character/CharacterDatabase.h"
#include "composition/ProjectContentParts.h"
#include "core/debug/DebugSettings.h"
#include "persistence/saves/upgrade/LegacyStoreSettings.h"
#include "progression/dialogues/scenario/ScenarioDatabase.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"
#include "progression/dialogues/scenario/actions/ScenarioActionKinds.h"
#include "progression/dialogues/scenario/conditions/ScenarioConditionReaders.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/analytics/AttributionSettings.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/scenes/LocationsDatabase.h"

#include <filesystem>
#include <memory>

namespace Ecs::Bootstrap {

// Fills the rules' members of loaded from files under content and keeps each as a shared pointer.
// The order matters in two places: the readers must be complete before the state machines load,
// and the scenarios load against the finished state machines. An exception from any step ends the
// call with the members assigned so far already set, so after a throw loaded holds only part of
// the rules.
void ProjectContentParts::LoadRules(ProjectContent& loaded, const std::filesystem::path& content) {
    loaded.StartingInventory = std::make_shared<Ecs::Umpire::Systems::StartingInventoryAsset>(
        Ecs::Umpire::Systems::StartingInventoryAsset::Load(content / "startup" / "starting_inventory.json"));
    // The loaded object itself is handed to the shared pointer, while make_shared above builds a
    // new object from the value Load returns. The tables below use whichever of the two forms
    // their Load calls for.
    loaded.Characters = std::shared_ptr<Ecs::Umpire::CharacterDatabase>(
        Ecs::Umpire::CharacterDatabase::Load(content / "characters" / Ecs::Umpire::CharacterDatabase::FileName));
    loaded.Npcs = std::shared_ptr<Ecs::Npc::NpcDatabase>(
        Ecs::Npc::NpcDatabase::Load(content / "npc" / Ecs::Npc::NpcDatabase::FileName));
    loaded.Quests = std::shared_ptr<Ecs::Quests::QuestsDatabase>(
        Ecs::Quests::QuestsDatabase::Load(content / "quests" / Ecs::Quests::QuestsDatabase::FileName));
    loaded.Incidents = std::shared_ptr<Ecs::Incidents::IncidentsDatabase>(
        Ecs::Incidents::IncidentsDatabase::Load(content / "incidents" / Ecs::Incidents::IncidentsDatabase::FileName));
    loaded.Locations = std::make_shared<Plan::LocationsDatabase>(
        Plan::LocationsDatabase::Load(content / "locations" / "locations.json"));
    // Created empty first, because this Load fills an existing object, here from two files,
    // instead of returning one.
    loaded.ContainerSettings = std::make_shared<Ecs::Databases::ContainerSettingsDatabase>();
    Ecs::Databases::ContainerSettingsDatabase::Load(*loaded.ContainerSettings,
                                                    content / "startup" / "container_settings.json",
                                                    content / "startup" / "cell_products.json");
    // Must exist before the readers are registered: four of the registrations below dereference
    // this pointer, so they all work on the one object that loaded keeps.
    loaded.FsmDependencies = std::make_shared<Ecs::Fsm::FsmDependencies>();
    loaded.TreeDependencies = std::make_shared<Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeDependencies>();
    // Receives only the folder's path; unlike for the tables around it, no Load is called here.
    loaded.Trees = std::make_shared<Ecs::Npc::Ai::BehaviourTrees::TreeTableInstaller>(
        content / Ecs::Npc::Ai::BehaviourTrees::TreeTable::Folder);
    // Local to this call and filled in full before the blueprints' Load receives it. A kind of
    // reader registered after that call would come too late for the blueprints it reads.
    Ecs::Fsm::FsmBlueprintReaders readers;
    Ecs::Fsm::RegisterFrameworkReaders(readers);
    Ecs::Fsm::RegisterNpcStateReaders(readers);
    Ecs::Fsm::RegisterBlackboardValueReaders(readers, *loaded.FsmDependencies);
    Ecs::Fsm::RegisterConditionReaders(readers, *loaded.FsmDependencies);
    // Filled through a reference first, then passed on as a shared pointer, so whoever takes a
    // share can keep the action readers after this function returns.
    auto scenarioActions = std::make_shared<Ecs::Scenario::ScenarioActionReaders>();
    Ecs::Scenario::RegisterScenarioActionReaders(*scenarioActions, *loaded.FsmDependencies);
    Ecs::Scenario::RegisterScenarioReaders(readers, scenarioActions);
    Ecs::Scenario::RegisterScenarioConditionReaders(readers, *loaded.FsmDependencies);
    // Reads a whole folder, using the readers gathered above.
    loaded.FsmBlueprints = std::shared_ptr<Ecs::Fsm::FsmBlueprintsDatabase>(
        Ecs::Fsm::FsmBlueprintsDatabase::Load(content / Ecs::Fsm::FsmBlueprintsDatabase::Folder, readers));
    // Dereferences the blueprints just loaded, so it cannot move above them.
    loaded.Scenarios = std::shared_ptr<Ecs::Scenario::ScenarioDatabase>(Ecs::Scenario::ScenarioDatabase::Load(
        content / Ecs::Scenario::ScenarioDatabase::Folder / Ecs::Scenario::ScenarioDatabase::FileName,
        *loaded.FsmBlueprints));
    // The three settings from here on take nothing but a path in the startup folder, so they
    // depend on none of the tables above and their order among themselves is free.
    loaded.Debug = std::make_shared<Zelk::Debugging::DebugSettings>(
        Zelk::Debugging::DebugSettings::Load(content / "startup" / Zelk::Debugging::DebugSettings::FileName));
    loaded.LegacyStore = std::make_shared<Ecs::Upgrade::LegacyStoreSettings>(
        Ecs::Upgrade::LegacyStoreSettings::Load(content / "startup" / Ecs::Upgrade::LegacyStoreSettings::FileName));
    loaded.Attribution = std::make_shared<Ecs::Analytics::AttributionSettings>(
        Ecs::Analytics::AttributionSettings::Load(content / "startup" / Ecs::Analytics::AttributionSettings::FileName));
}

} // namespace Ecs::Bootstrap
