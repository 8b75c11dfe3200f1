// The City played through its gameplay composition: the plan's shelves, item, corpse and door get
// their containers under their names and their link components; once a first visit's Build ran, a
// container made later is filled from the preset; the bar's door opens and closes by its signal
// with its cut and Closed bit following.

#include "CityFixture.h"

#include "composition/LocationPlans.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/storekeeper/ICell.h"
#include "platform/di/Container.h"
#include "platform/engine/SeededRandom.h"
#include "platform/tween/Rotation.h"
#include "support/startup/BootedProject.h"
#include "world/structures/containers/ContainerContent.h"
#include "world/structures/creatures/Doors.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <gtest/gtest.h>

namespace StructuresTest {
namespace {

using Ecs::Storekeeper::EContainerType;

struct CityContainers : CityGame {
    CityContainers() : CityGame(true) {}

    // The containers are made in the frame after the plan.
    bool Loaded() {
        if (!CityGame::Loaded()) return false;
        engine.loop.RunFrames(1);
        return true;
    }

    // The structure's container, which must carry the structure's name.
    StorekeeperEntity& ContainerOf(StructureEntity& structure) {
        if (!structure.hasContainer()) throw std::runtime_error("no container on " + structure.name().Value);
        StorekeeperEntity* container =
            GetEntityWithContainer(manager->Resolve<StorekeeperContext>(), structure.container().Id);
        if (container == nullptr) throw std::runtime_error("no container entity for " + structure.name().Value);
        return *container;
    }
};

TEST_F(CityContainers, ThePlansShelvesItemAndCorpseGetTheirContainersAndLinkComponents) {
    ASSERT_TRUE(Loaded());
    for (const char* name : {"Outdoor.Dumpster", "Outdoor.Mailbox", "Bar.Ground.Counter"}) {
        SCOPED_TRACE(name);
        StructureEntity& shelf = Structure(name);
        StorekeeperEntity& container = ContainerOf(shelf);
        EXPECT_EQ(container.name().Value, name);
        EXPECT_EQ(container.containerType().Value, EContainerType::Shelf);
        EXPECT_EQ(container.cells().Array->size(), 10U);
        EXPECT_FALSE(shelf.hasCreateContainer());
        EXPECT_TRUE(shelf.isPersistent());
        EXPECT_TRUE(shelf.hasSignal());
        EXPECT_TRUE(shelf.hasOffset());
        EXPECT_EQ(shelf.advertiseType().Value, Ecs::Storekeeper::EAdvertiseType::AdditionalLoot);
        EXPECT_TRUE(shelf.isVisibleActionIcon());
        EXPECT_TRUE(shelf.hasActionId());
    }
    // The dumpster's stand point and radius come from the plan's placement.
    StructureEntity& dumpster = Structure("Outdoor.Dumpster");
    EXPECT_FLOAT_EQ(dumpster.offset().Vector.z, 1.0f);
    EXPECT_FLOAT_EQ(dumpster.actionRadius().Value, 1.5f);

    StructureEntity& can = Structure("Outdoor.Can");
    StorekeeperEntity& loot = ContainerOf(can);
    EXPECT_EQ(loot.name().Value, "Outdoor.Can");
    EXPECT_EQ(loot.containerType().Value, EContainerType::Loot);
    EXPECT_EQ(loot.cells().Array->size(), 1U);
    EXPECT_TRUE(can.isIgnoreRotation());
    EXPECT_TRUE(can.behaviour().Component->Owner().ActiveSelf());

    StructureEntity& raider = Structure("Outdoor.Raider");
    EXPECT_EQ(raider.structure().Type, Ecs::Structures::EStructureType::Container);
    StorekeeperEntity& body = ContainerOf(raider);
    EXPECT_EQ(body.name().Value, "Outdoor.Raider");
    EXPECT_EQ(body.containerType().Value, EContainerType::Corpse);
    EXPECT_EQ(body.cells().Array->size(), 5U);
    EXPECT_TRUE(body.isContainerBlocked());
    EXPECT_TRUE(raider.hasActionIconOffset());
}

TEST_F(CityContainers, AfterBuildAContainerMadeLaterGetsItsPresetRow) {
    ASSERT_TRUE(Loaded());
    auto& structures = manager->Resolve<StructureContext>();
    StructureEntity& crate = Ecs::Structures::StructureContextExtension::Create(
        structures, "Outdoor.Crate", Structure("Outdoor"), Ecs::Structures::EStructureType::Container);
    crate.AddCreateContainer(EContainerType::Shelf, 3);
    // The scene's first-run fill gives it the preset's row (every entry has a chance of 1) once its
    // container is made.
    engine.loop.RunFrames(2);
    StorekeeperEntity& container = ContainerOf(crate);
    const auto& cells = *container.cells().Array;
    EXPECT_EQ(cells[0]->Item().Target.Value(), "Planks");
    EXPECT_EQ(cells[0]->Quantity(), 2);
    EXPECT_EQ(cells[1]->Item().Target.Value(), "EmptyBottle");
    EXPECT_TRUE(cells[2]->IsEmpty());
}

TEST_F(CityContainers, TheBarsDoorOpensAndClosesByItsSignalWithItsCutAndClosedBit) {
    ASSERT_TRUE(Loaded());
    StructureEntity& entrance = Structure("Bar.Ground.Entrance");
    auto& door = dynamic_cast<Ecs::Structures::DoorBehaviour&>(*entrance.behaviour().Component.Get());
    const auto closedBit = [&entrance] {
        return (static_cast<int>(entrance.operate().Type) &
                static_cast<int>(Ecs::Structures::EStructureOperate::Closed)) != 0;
    };
    const auto leafYaw = [&door] {
        const float yaw = Platform::Tween::ToEuler(door._door.Get()->LocalRotation()).y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    };
    EXPECT_DOUBLE_EQ(entrance.signal().Value, 0.0);
    EXPECT_TRUE(closedBit());
    ASSERT_NE(door._cut.Get(), nullptr);
    EXPECT_TRUE(door._cut.Get()->enabled());

    entrance.ReplaceSignal(1.0);
    engine.loop.RunFrames(1);
    EXPECT_FALSE(door.IsClosed());
    EXPECT_FALSE(closedBit());
    EXPECT_FALSE(door._cut.Get()->enabled());
    // The scene has no tweening library yet: the leaf turns at once.
    EXPECT_NEAR(leafYaw(), -110.0f, 1e-3);

    entrance.ReplaceSignal(0.0);
    engine.loop.RunFrames(1);
    EXPECT_TRUE(door.IsClosed());
    EXPECT_TRUE(closedBit());
    EXPECT_TRUE(door._cut.Get()->enabled());
    EXPECT_NEAR(leafYaw(), 0.0f, 1e-3);
}

} // namespace
} // namespace StructuresTest
