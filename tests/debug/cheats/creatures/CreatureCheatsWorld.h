#pragma once

// A small location for the creature cheats: the contexts with their look-ups, a player, an NPC table
// of a few rows, a bare NPC builder (no builder chain), a popup builder that keeps what it shows,
// a structure builder that writes down what it is asked, and the cheat panel to draw into.

#include "ai/npc/INpcLevelProvider.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/NpcEntry.h"
#include "ai/npc/NpcParameters.h"
#include "ai/npc/builders/NpcBuilder.h"
#include "combat/keys/Umpire/ETeam.h"
#include "debug/cheats/creatures/EnemyCheats.h"
#include "debug/cheats/creatures/SpawnEnemyCheats.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "startup/pools/IPrefabProvider.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "world/structures/plan/StructureBuilder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CreatureCheatsWorld {

using Ecs::Umpire::ETeam;

class Levels final : public Ecs::Npc::INpcLevelProvider {
public:
    std::int32_t GetLevel(const Ecs::Npc::NpcId&) override { return 1; }
};

// Every template name is known and none has a reference: the bare builder never asks for one.
class Prefabs final : public Ecs::IPrefabProvider {
public:
    const Ecs::AssetReference& Get(std::string_view) const override { return _empty; }
    bool Has(std::string_view) const override { return true; }

private:
    Ecs::AssetReference _empty;
};

// Writes down each request; the task it gives back never finishes.
class NotingStructureBuilder final : public Ecs::Structures::IStructureBuilder {
public:
    struct Request {
        InstanceId parent;
        std::string name;
        std::string templateKey;
        Platform::Vector3 position;
    };
    StructureEntity& Initialize(InstanceId, Ecs::Structures::IStructureBehaviour&, const std::string&) override {
        std::abort();
    }
    Platform::Tasks::Task<StructureEntity*> Instantiate(InstanceId parentId, std::string name, std::string templateKey,
                                                        Platform::Vector3 localPosition) override;
    std::vector<Request> requests;
};

class World : public CheatFixture::Panel {
public:
    World();

    // A creature of that NPC id and team, hostile to the teams given, with a character sheet whose
    // health queue is empty (none with sheet false).
    GameEntity& Npc(const std::string& npcId, ETeam team, std::vector<ETeam> hostileTo, bool sheet = true);
    // The health queued on the creature's sheet so far.
    std::vector<float> Queued(const GameEntity& agent);
    UmpireEntity& SheetOf(const GameEntity& agent);
    // The lines logged at warning level since the capture began.
    std::vector<std::string> Warnings() const;

    GameContext game;
    UmpireContext umpire;
    StructureContext structure;
    Levels levels;
    Prefabs prefabs;
    std::unique_ptr<Ecs::Npc::NpcDatabase> npcTable;
    std::unique_ptr<Ecs::Npc::NpcBuilder> npcBuilder;
    PopupTests::RecordingPopupBuilder popups;
    NotingStructureBuilder structureBuilder;
    Ui::Cheats::EnemyList enemyList;
    std::unique_ptr<Ui::Cheats::SpawnEnemyCheats> spawn;
    std::unique_ptr<Ui::Cheats::EnemyCheats> cheats;
    // The player is hostile to the mutants; the mutants and the bandits' stand-in (Military) are
    // hostile to the player.
    GameEntity* player = nullptr;
    Platform::LogCapture capture;
    std::int32_t nextId = 100;
};

} // namespace CreatureCheatsWorld
