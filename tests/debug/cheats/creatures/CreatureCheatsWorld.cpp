/*
 * Sets up a small world in memory for tests of the creature cheats: game, umpire and structure
 * contexts, a table of three creatures, the cheats wired to them, and a player. A character is
 * split in two, an entity in the game context and a sheet in the umpire context, joined only by
 * having the same id. Tests add creatures through Npc, run a cheat, and read the outcome from the
 * queued health changes, the noted structure requests and the captured warnings.
 */
#include "CreatureCheatsWorld.h"

#include "character/Character.h"

#include <utility>

namespace CreatureCheatsWorld {

Platform::Tasks::Task<StructureEntity*> NotingStructureBuilder::Instantiate(InstanceId parentId, std::string name,
                                                                            std::string templateKey,
                                                                            Platform::Vector3 localPosition) {
    // The request is recorded and no structure is made: whoever awaits the task gets null.
    requests.push_back({parentId, std::move(name), std::move(templateKey), localPosition});
    co_return nullptr;
}

World::World() {
    // Comes before any entity is created, so that the ids added later are indexed and SheetOf can
    // find a sheet by id.
    game.InitializeEntityIndices();
    umpire.InitializeEntityIndices();
    structure.InitializeEntityIndices();
    std::vector<Ecs::Npc::NpcEntry> rows;
    for (const auto& [id, team] : std::vector<std::pair<std::string, ETeam>>{
             {"Crazy", ETeam::Mutants}, {"Fat", ETeam::Mutants}, {"Boar", ETeam::Animals}}) {
        Ecs::Npc::NpcEntry row;
        row.Id = Ecs::Npc::NpcId(id);
        row.Team = team;
        row.Prefab = id;
        // Each creature gets its own parameters object, so changing one leaves the others alone.
        auto parameters = std::make_shared<Ecs::Npc::NpcParameters>();
        parameters->Level = 1;
        parameters->Health = 100;
        row.Settings.push_back(parameters);
        rows.push_back(std::move(row));
    }
    // Mutants are hostile to the player and animals to nobody, so "Crazy" and "Fat" are enemies
    // and "Boar" is neutral.
    npcTable = std::make_unique<Ecs::Npc::NpcDatabase>(Ecs::Npc::NpcDatabase::Tables{
        std::move(rows), {}, {{ETeam::Mutants, {ETeam::Player}}, {ETeam::Animals, {}}}, {}, {}});
    // The order matters from here: the builder takes the table, the spawn cheats take both, and
    // the enemy cheats take all of these by dereferencing the pointers.
    npcBuilder =
        std::make_unique<Ecs::Npc::NpcBuilder>(Ecs::Npc::NpcBuilderNeeds{game, umpire, *npcTable, levels, prefabs, {}});
    spawn = std::make_unique<Ui::Cheats::SpawnEnemyCheats>(game, *npcBuilder, *npcTable);
    cheats = std::make_unique<Ui::Cheats::EnemyCheats>(Ui::Cheats::EnemyCheatsNeeds{game,
                                                                                    *npcBuilder,
                                                                                    {},
                                                                                    umpire,
                                                                                    structure,
                                                                                    structureBuilder,
                                                                                    popups,
                                                                                    popupDrawer,
                                                                                    popups.opener,
                                                                                    *spawn,
                                                                                    enemyList});

    player = game.CreateEntity();
    player->AddId(InstanceId(7));
    player->isPlayer(true);
    player->AddTeam(ETeam::Player);
    player->AddHostileTeams({ETeam::Mutants});
    player->AddPosition(Platform::Vector3{10.0f, 1.0f, 20.0f});
    player->AddRotation(45.0f);
    UmpireEntity& sheet = *umpire.CreateEntity();
    // The same 7 as the player's game entity; this is what makes it the player's sheet.
    sheet.AddId(InstanceId(7));
    sheet.isPlayer(true);
    sheet.AddHealthModification(std::make_shared<std::vector<float>>());
}

GameEntity& World::Npc(const std::string& npcId, ETeam team, std::vector<ETeam> hostileTo, bool sheet) {
    const InstanceId id(++nextId);
    GameEntity& agent = *game.CreateEntity();
    agent.AddId(id);
    agent.AddNpc(Ecs::Npc::NpcId(npcId));
    agent.AddTeam(team);
    agent.AddHostileTeams(hostileTo);
    // Without a sheet the agent exists in the game context only. SheetOf and Queued may be used
    // only on agents made with one.
    if (sheet) {
        UmpireEntity& character = *umpire.CreateEntity();
        character.AddId(id);
        character.AddHealthModification(std::make_shared<std::vector<float>>());
    }
    return agent;
}

UmpireEntity& World::SheetOf(const GameEntity& agent) {
    return CheatFixture::Must(GetEntityWithId(umpire, agent.id().Value));
}

// Returns a copy of the list, so a result taken before a cheat runs can be compared with one taken
// after it.
std::vector<float> World::Queued(const GameEntity& agent) { return *SheetOf(agent).healthModification().List; }

std::vector<std::string> World::Warnings() const {
    std::vector<std::string> lines;
    for (const auto& line : capture.Lines())
        if (line.level == Platform::ELogLevel::Warning) lines.push_back(line.text);
    return lines;
}

} // namespace CreatureCheatsWorld
