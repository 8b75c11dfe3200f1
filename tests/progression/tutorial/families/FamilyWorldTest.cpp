// The shared fixture: what it makes is found through the contexts' indices the families use.

#include "FamilyWorld.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

namespace Tests::TutorialFamilies {
namespace {

// The lookups are compared by address, so each index has to return the very entity that was made
// and not merely one that looks like it.
TEST(FamilyWorld, MakersAreFoundByTheIndicesTheFamiliesRead) {
    FamilyWorld world;
    // Made inactive on purpose: an element that is not shown still has to be found by its name.
    DuderoEntity& element = world.Element("Root.Hud.Panel", false);
    EXPECT_EQ(Ecs::Duderos::DuderoContextExtensions::Find(world.dudero, "Root.Hud.Panel"), &element);
    EXPECT_FALSE(element.isActive());
    StructureEntity& shelf = world.Structure("House.Shelf", {1.0f, 0.0f, 2.0f});
    EXPECT_EQ(GetEntityWithName(world.structures, "House.Shelf"), &shelf);
    ActionsEntity& open = world.Action("House.Shelf#Open", shelf);
    EXPECT_EQ(GetEntityWithName(world.actions, "House.Shelf#Open"), &open);
    GameEntity& dog = world.Creature("Dog", {3.0f, 0.0f, 0.0f});
    EXPECT_EQ(GetEntityWithName(world.game, "Dog"), &dog);
    const Ecs::Npc::NpcId ellie{"Ellie"};
    GameEntity& walker = world.Creature(ellie);
    EXPECT_EQ(Ecs::Games::GameContextExtensions::GetFirstNpc(world.game, ellie), &walker);
    EXPECT_EQ(GetEntityWithNpcId(world.npcProvider.Context(), ellie), &world.NpcRecord(ellie));
    // The action points at the shelf by id, and it is highlighted before the navigator is asked
    // about that same id.
    open.isHighlighted(true);
    EXPECT_TRUE(world.navigator.AreInStructureRadius(shelf.id().Value));
    // The dog stands at 3, so moving the player to 2 leaves a distance of exactly 1. The check
    // below therefore counts the edge of the radius as inside.
    world.MovePlayer({2.0f, 0.0f, 0.0f});
    EXPECT_EQ(world.game.playerEntity(), world.player);
    EXPECT_TRUE(world.navigator.PlayerAreInGameRadius(dog.id().Value, 1.0f));
    // Nothing above has switched the arrow on or set a path, so both still read as the constructor
    // left them.
    EXPECT_FALSE(world.ArrowOn());
    EXPECT_TRUE(world.UiPath().empty());
}

} // namespace
} // namespace Tests::TutorialFamilies
