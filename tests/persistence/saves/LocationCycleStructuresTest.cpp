// The location save cycle's structures: the start reset mark, and the persistent structures' own
// saves and loads.

#include "LocationCycleWorld.h"

#include "ecs/Map/MapEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "persistence/saves/location/cycle/StructureLocationProcessors.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/creatures/Cages.h"
#include "world/structures/creatures/Doors.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Saves;
using Ecs::Structures::EStructureOperate;
using LocationCycleTests::Cycle;

// Build marks the location when no timer is running. The mark is then cleared by hand and a Reset
// timer target added, so the second check shows that Load respects the timer and does not set the
// mark again.
TEST_F(Cycle, TheStartResetIsMarkedUnlessAResetTimerRuns) {
    StartResetLocationSystem reset({sharedProvider}, mapContext);
    reset.Build();
    EXPECT_TRUE(point.isStartReset());
    point.isStartReset(false);
    point.AddTimerTarget(Ecs::Maps::ELocationTimerTarget::Reset);
    reset.Load(Stored());
    EXPECT_FALSE(point.isStartReset());
}

// A door saved open opens again; a structure not marked persistent is neither saved nor restored.
TEST_F(Cycle, PersistentStructuresSaveAndLoadThemselves) {
    Ecs::Structures::DoorBehaviour& door = Make<Ecs::Structures::DoorBehaviour>("Door");
    door.Awake();
    StructureEntity& doorEntity = Link(door);
    auto& plain = Make<Ecs::Structures::StructureBehaviour>("Crate");
    StructureEntity& plainEntity = Link(plain);
    // The closing false makes this structure non-persistent, while it is linked and signalled just
    // like the other two. Its absence from the save therefore comes from that argument alone.
    auto& transient = engine.host.CreateObject("Lamp").AddBehaviour<Ecs::Structures::StructureBehaviour>(
        Ecs::Structures::EStructureType::Trigger, std::vector<Ecs::Structures::StructureChildRef>{}, false);
    StructureEntity& transientEntity = Link(transient);
    doorEntity.ReplaceSignal(1.0);
    // Replacing a signal only stores the value; the door is checked after this pass has handed it
    // on.
    Signals();
    ASSERT_FALSE(door.IsClosed());
    plainEntity.ReplaceSignal(0.5);
    transientEntity.ReplaceSignal(0.5);

    SavePass();
    const LocationSave* save = provider.GetSave();
    ASSERT_NE(save, nullptr);
    EXPECT_NE(save->GetStructure(doorEntity.name().Value), nullptr);
    EXPECT_NE(save->GetStructure(plainEntity.name().Value), nullptr);
    EXPECT_EQ(save->GetStructure(transientEntity.name().Value), nullptr);

    // Everything is put back to zero after the save, so any value found later was restored by the
    // load. The door is confirmed closed first, for the same reason.
    doorEntity.ReplaceSignal(0.0);
    plainEntity.ReplaceSignal(0.0);
    transientEntity.ReplaceSignal(0.0);
    Signals();
    ASSERT_TRUE(door.IsClosed());
    structureLoads.Load(*save);
    // The load is followed by a signal pass before the door is checked, since the door moves when
    // it receives its signal. The plain crate's 0.5 can be read straight from its entity.
    Signals();
    EXPECT_FALSE(door.IsClosed());
    EXPECT_EQ(plainEntity.signal().Value, 0.5);
    // The lamp had 0.5 when the save was made, so 0.0 shows that the load left it alone.
    EXPECT_EQ(transientEntity.signal().Value, 0.0);
}

// A cage shown for a task and shut on its creature comes back so after the scene's save pass: shown,
// of its kind and shut; an empty hidden cage stays so.
TEST_F(Cycle, ACagesStateComesBackThroughTheSavePass) {
    Ecs::Structures::CageBehaviour& cage = Make<Ecs::Structures::CageBehaviour>("Cage1");
    StructureEntity& cageEntity = Link(cage);
    Ecs::Structures::CageBehaviour& empty = Make<Ecs::Structures::CageBehaviour>("Cage2");
    StructureEntity& emptyEntity = Link(empty);
    // The three parts of the cage's state that must survive: shown, holding a Runner, and shut by
    // an active signal.
    cageEntity.isVisible(true);
    cageEntity.AddCapturedNpc(Ecs::Npc::NpcId(std::string("Runner")));
    cageEntity.ReplaceSignal(1.0);

    SavePass();
    const LocationSave* save = provider.GetSave();
    ASSERT_NE(save, nullptr);
    ASSERT_NE(save->GetCage(cageEntity.name().Value), nullptr);
    // The empty cage is recorded as well, so its staying hidden below is a restored state and not
    // a skipped one.
    ASSERT_NE(save->GetCage(emptyEntity.name().Value), nullptr);

    cageEntity.isVisible(false);
    cageEntity.RemoveCapturedNpc();
    cageEntity.ReplaceSignal(0.0);
    // Called by hand so that the object follows the cleared flag. Otherwise it could still be
    // active from before, and the ActiveSelf check after the load would prove nothing.
    cage.OnVisibleChanged(cageEntity);
    structureLoads.Load(*save);
    EXPECT_TRUE(cageEntity.isVisible());
    EXPECT_TRUE(cage.Owner().ActiveSelf());
    ASSERT_TRUE(cageEntity.hasCapturedNpc());
    EXPECT_EQ(cageEntity.capturedNpc().Id.Value(), "Runner");
    EXPECT_TRUE(cageEntity.signal().IsActive());
    EXPECT_FALSE(emptyEntity.isVisible());
    EXPECT_FALSE(emptyEntity.hasCapturedNpc());
    EXPECT_FALSE(empty.Owner().ActiveSelf());
}

// A picked-up item (Used with the incident mark) stays hidden; the incident mark alone shows it.
TEST_F(Cycle, AnItemIsShownAfterALoadOnlyWithoutOperateBitsOrWithTheIncidentMarkAlone) {
    struct Case {
        int operate;
        bool shown;
    };
    // The values are bit sets: 80 is 64 + 16, the incident mark together with Used. 64 alone and 0
    // leave the item shown; 16 hides it, with or without the mark.
    for (const Case& c : std::vector<Case>{{80, false}, {64, true}, {0, true}, {16, false}}) {
        auto& item = Make<Ecs::Structures::ItemBehaviour>("Can" + std::to_string(c.operate));
        StructureEntity& entity = Link(item);
        // Starts each item in the opposite state, so the load has to change it in every case, and
        // one that did nothing would fail all four.
        item.SetActive(!c.shown);
        LocationSave save = Stored();
        StructureSave record;
        record.Operate = static_cast<EStructureOperate>(c.operate);
        // The record is keyed by the entity's name, which is how the load finds the structure it
        // belongs to.
        save.Structures.Insert(entity.name().Value, record);
        structureLoads.Load(save);
        EXPECT_EQ(item.Owner().ActiveSelf(), c.shown) << c.operate;
    }
}

// A child behaviour saves with its structure only when it sits on the structure's own object.
class Tag final : public Ecs::Structures::AStructureChildBehaviour, public Ecs::Structures::IPersistentStructure {
public:
    void Link(StructureEntity&, StructureContext&) override {}
    // Leaves a stash under the name of the object it sits on, so the save itself tells which of
    // the two tags was asked to write. Load only counts its calls.
    void Save(LocationSave& save) override { save.Stashes.Set(Owner().Name(), StashSave{}); }
    void Load(const LocationSave&) override { ++loads; }
    int loads = 0;
};

TEST_F(Cycle, ChildrenOnOtherObjectsAreNotSavedWithTheStructure) {
    auto& plain = Make<Ecs::Structures::StructureBehaviour>("Stash");
    Tag& own = plain.Owner().AddBehaviour<Tag>();
    Tag& other = engine.host.CreateObject("Elsewhere").AddBehaviour<Tag>();
    plain.AddChild(plain.Owner().GetBehaviourRefTo<Ecs::Structures::AStructureChildBehaviour>(own));
    // Both tags are registered as children of the same structure; they differ only in the object
    // they sit on. That makes the object, not the child list, what decides.
    plain.AddChild(other.Owner().GetBehaviourRefTo<Ecs::Structures::AStructureChildBehaviour>(other));
    Link(plain);
    SavePass();
    const LocationSave* save = provider.GetSave();
    ASSERT_NE(save, nullptr);
    EXPECT_NE(save->GetStash("Stash"), nullptr);
    EXPECT_EQ(save->GetStash("Elsewhere"), nullptr);
    // The same rule must hold on the way back: the tag on the structure's own object is loaded
    // exactly once, the one elsewhere not at all.
    structureLoads.Load(*save);
    EXPECT_EQ(own.loads, 1);
    EXPECT_EQ(other.loads, 0);
}

} // namespace
