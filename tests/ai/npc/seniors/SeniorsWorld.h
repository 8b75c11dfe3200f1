/*
 * Builds a small world out of fresh contexts, a database whose one entry is the Dog, and an opener
 * that records window requests without opening anything. The creature helpers put entities with an
 * id and a team into the same contexts that the NPC provider is built on. Nothing runs by itself:
 * a test makes its creatures, wires its systems to these members and can then read the opener's
 * two lists.
 */
#pragma once

// Hand-wired: each test builds the follower and execution systems it checks, one at a time.

// The contexts of a gameplay scene for the follower and execution systems, an NPC table with a pet,
// and a window opener that writes down what it was asked.

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <memory>
#include <string>
#include <vector>

namespace SeniorsTests {

using Ecs::Npc::NpcId;
using Ecs::Umpire::ETeam;

class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    struct Open {
        Ui::WindowTypeKey type;
        Tarvesk::Windows::EOpenWindowType openType;
    };

    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        opened.push_back({type, openType});
        calls.push_back("Open");
    }
    // The argument is dropped and the call forwarded, so either overload leaves exactly one record
    // in opened and one "Open" in calls.
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType openType) override {
        OpenWindow(type, openType);
    }
    void RootWindow() override { calls.push_back("Root"); }
    void BackWindow() override { calls.push_back("Back"); }

    std::vector<Open> opened;
    std::vector<std::string> calls;
};

inline Ecs::Npc::NpcDatabase PetDatabase() {
    Ecs::Npc::NpcDatabase::Tables tables;
    Ecs::Npc::NpcEntry dog;
    dog.Id = NpcId("Dog");
    dog.Team = ETeam::Pet;
    auto parameters = std::make_shared<Ecs::Npc::NpcParameters>();
    parameters->Level = 1;
    dog.Settings = {parameters};
    tables.List = {dog};
    // The relation is one-sided as written: Mutants list Pet, while Pet lists only Animals.
    // Military and Animals have no row of their own.
    tables.Friendship = {{ETeam::Player, {ETeam::Mutants, ETeam::Military}},
                         {ETeam::Pet, {ETeam::Animals}},
                         {ETeam::Mutants, {ETeam::Player, ETeam::Pet}}};
    return Ecs::Npc::NpcDatabase(std::move(tables));
}

struct SeniorsWorld {
    GameEntity& Creature(int id) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        return entity;
    }
    GameEntity& Player() {
        GameEntity& player = Creature(1);
        player.isPlayer(true);
        player.AddTeam(ETeam::Player);
        return player;
    }
    GameEntity& Dog(int id = 2) {
        GameEntity& dog = Creature(id);
        dog.AddNpc(NpcId("Dog"));
        dog.AddTeam(ETeam::Pet);
        return dog;
    }

    ::Contexts contexts;
    // Bound to the member above, so contexts has to stay declared before game and npc.
    GameContext& game = contexts.game();
    Ecs::Npc::NpcContextProvider npc{contexts};
    Ecs::Npc::NpcDatabase database = PetDatabase();
    RecordingOpener opener;
};

} // namespace SeniorsTests
