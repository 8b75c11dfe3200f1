// The Hidden bit spread from a structure to the ones it references, and the scout station's work mark.

#include "ai/npc/sensors/NpcHideSystems.h"

#include "core/strategies/OperateFlags.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "world/stations/keys/BlueprintQueueElement.h"
#include "world/stations/keys/EStationType.h"
#include "world/stations/keys/StationId.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SensorsTests {
namespace {

using Ecs::Structures::EStructureOperate;

// Covers three uses of structure flags: a Hidden bit copied along references, a work mark taken
// from a blueprint queue, and the rule by which a scene object is shown or not. The first two run
// a system over a StructureContext and read the components back, while the third calls a static
// function with plain values. Bits builds the combined flags that the tests need.
EStructureOperate Bits(std::initializer_list<EStructureOperate> bits) {
    int value = 0;
    for (EStructureOperate bit : bits) value |= static_cast<int>(bit);
    return static_cast<EStructureOperate>(value);
}

class NpcHideSystemsTest : public testing::Test {
protected:
    // The indices are set up before the first structure is made, so that each one can be found by
    // its id, which is how references name their targets.
    NpcHideSystemsTest() { structures.InitializeEntityIndices(); }
    StructureEntity& Structure(int id) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddId(InstanceId(id));
        return structure;
    }
    // A structure without Operate counts as not hidden; the check comes first so that a missing
    // component is not read.
    static bool IsHidden(const StructureEntity& structure) {
        return structure.hasOperate() &&
               (static_cast<int>(structure.operate().Type) & static_cast<int>(EStructureOperate::Hidden)) != 0;
    }

    StructureContext structures;
};

// Hidden is copied in both directions, set and cleared. The source owns that bit on its targets,
// and the rest of their flags stay their own.
TEST_F(NpcHideSystemsTest, EveryOperateChangeOfASourceSetsTheReferencedHiddenBitToItsOwn) {
    Ecs::Npc::NpcHideSystem system({structures});
    StructureEntity& source = Structure(1);
    StructureEntity& bare = Structure(2);
    StructureEntity& closed = Structure(3);
    closed.AddOperate(Bits({EStructureOperate::Closed, EStructureOperate::Hidden}));
    // No structure has the id 99, so the system must pass over a reference that leads nowhere.
    source.AddReferences(std::vector<InstanceId>{InstanceId(2), InstanceId(3), InstanceId(99)});

    source.AddOperate(EStructureOperate::Hidden);
    system.Execute();
    EXPECT_TRUE(IsHidden(bare)) << "given Operate with the bit";
    EXPECT_TRUE(IsHidden(closed));

    // Locked lacks the Hidden bit, so the bit is cleared on both targets. Locked itself is not
    // passed on: the third structure ends with Closed alone.
    source.ReplaceOperate(EStructureOperate::Locked);
    system.Execute();
    EXPECT_FALSE(IsHidden(bare));
    EXPECT_FALSE(IsHidden(closed)) << "the source's bit overwrites the target's own";
    EXPECT_EQ(closed.operate().Type, EStructureOperate::Closed) << "other bits are kept";
}

// The last element decides: finished then unfinished means working, unfinished then finished does
// not. An empty queue has no last element and means idle.
TEST_F(NpcHideSystemsTest, OnlyTheLastOrderOfAScoutStationCounts) {
    using Element = Stations::BlueprintQueueElement;
    Ecs::Npc::ScoutWorkingSystem system({structures});
    struct Case {
        const char* name;
        std::vector<bool> complete;
        bool working;
    };
    // Ids go on counting over the cases, because the context is shared and the stations of earlier
    // cases are still in it.
    int id = 10;
    for (const Case& c : {Case{"empty", {}, false}, Case{"last unfinished", {true, false}, true},
                          Case{"unfinished ahead of a finished last", {false, true}, false}}) {
        SCOPED_TRACE(c.name);
        StructureEntity& station = Structure(id++);
        station.AddStation(Stations::StationId("Station.Scout"));
        station.AddStationType(Stations::EStationType::Scout);
        StructureEntity& other = Structure(id++);
        other.AddStation(Stations::StationId("Station.Workbench"));
        other.AddStationType(static_cast<Stations::EStationType>(0));
        auto queue = std::make_shared<std::vector<Element>>();
        for (bool done : c.complete) queue->push_back(Element{{}, 0.0, 0.0, done});
        station.AddBlueprintQueue(queue);
        // Both stations hold the very same queue, so the station type is the one thing that can
        // make their results differ.
        other.AddBlueprintQueue(queue);
        system.Execute();
        EXPECT_EQ(station.isScoutWorking(), c.working);
        EXPECT_FALSE(other.isScoutWorking()) << "not a scout station";
    }
}

// With all needed, an object is hidden when the flags contain the whole mask; otherwise one common
// bit is enough. Closed alone against Closed and Locked is thus shown in the first mode and hidden
// in the second. Used lies outside the mask and changes nothing.
TEST(NpcSceneObjectHideSystem, NeedAllToHideHidesOnlyWithEveryHideBitOtherwiseAnyHides) {
    using Ecs::Npc::NpcSceneObjectHideSystem;
    const EStructureOperate hide = Bits({EStructureOperate::Closed, EStructureOperate::Locked});
    struct Case {
        const char* name;
        EStructureOperate operate;
        bool needAll;
        bool shown;
    };
    for (const Case& c :
         {Case{"closed alone, all needed", Bits({EStructureOperate::Closed}), true, true},
          Case{"closed and locked, all needed",
               Bits({EStructureOperate::Closed, EStructureOperate::Locked, EStructureOperate::Used}), true, false},
          Case{"closed alone, any hides", Bits({EStructureOperate::Closed}), false, false},
          Case{"locked alone, any hides", Bits({EStructureOperate::Locked}), false, false},
          Case{"neither", Bits({EStructureOperate::Used}), false, true},
          Case{"neither, all needed", Bits({}), true, true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NpcSceneObjectHideSystem::IsShown(c.operate, hide, c.needAll), c.shown);
    }
}

} // namespace
} // namespace SensorsTests
