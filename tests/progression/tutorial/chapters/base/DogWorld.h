#pragma once

// The Base world of the dog back home: the dog (NPC id and name "Dog") with its record and a spine
// container of one cell, the player's pockets, stacks that hold a dog backpack in the containers
// the test names, and an item factory that makes real item entities.

#include "CampfireWorld.h"

#include "ai/npc/keys/ENpcState.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/EContainerType.h"
#include "support/items/FakeItemEntities.h"
#include "support/items/NullStacks.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tests::TutorialBase {

// Stacks that find a dog backpack in the containers listed and nothing else.
class BackpackStacks final : public Support::Items::NullStacks {
public:
    bool Contains(ContainerId container, const ItemId& id) override {
        return id.Value() == "Dog.Bag.Civil" && holding.contains(container.Value());
    }
    std::set<std::int32_t> holding;
};

struct DogWorld : CampfireWorld {
    inline static const Ecs::Npc::NpcId DogId{"Dog"};
    static constexpr Vector3 DogAt{0.0f, 0.0f, 2.5f};
    static constexpr std::int32_t PocketsId = 70;
    static constexpr std::int32_t SpineId = 60;

    DogWorld() {
        dog = &Creature(DogId, DogAt);
        dog->AddName("Dog");
        record = &NpcRecord(DogId);
        record->AddNpcState(Ecs::Npc::ENpcState::Stay);
        backSlot = Container(*dog, Ecs::Storekeeper::EContainerType::Spine, SpineId);
        Container(*player, Ecs::Storekeeper::EContainerType::Pockets, PocketsId);
    }

    // A container of one cell, of the kind, owned by the creature; its cell.
    Zelk::Storekeeper::ICell* Container(const GameEntity& owner, Ecs::Storekeeper::EContainerType type,
                                        std::int32_t number) {
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddOwner(owner.id().Value);
        container.AddContainerType(type);
        const Zelk::Storekeeper::ContainerId id(number);
        container.AddContainer(id);
        auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        cells->push_back(std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(number), id, 0));
        container.AddCells(cells);
        return cells->front().get();
    }
    void BackpackOnTheDog() { backSlot->Set(factory.Create(ItemId("Dog.Bag.Civil")), 1); }
    void Follows() { record->ReplaceNpcState(Ecs::Npc::ENpcState::Follow); }
    void CraftedBackpack() { statistics.IncrementValue("Crafted.Blueprint.Dog.Bag.Civil", 1.0); }

    StorekeeperContext& storekeeper = contexts.storekeeper();
    GameEntity* dog = nullptr;
    NpcEntity* record = nullptr;
    Zelk::Storekeeper::ICell* backSlot = nullptr;
    BackpackStacks stacks;
    Support::Items::FakeItemEntities factory{items};
};

} // namespace Tests::TutorialBase
