// Stashes: what a link gives each kind, the stash entry's slots and icon, a stash used up once it
// is unlocked and emptied (and back when it is not), and its two records across a reload.

#include "ContextsFixture.h"

#include "economy/offers/keys/Stash/StashDatabaseAsset.h"
#include "items/storekeeper/ContainerId.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/engine/SceneHost.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/containers/Stashes.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>
#include <vector>

namespace StructuresTest::StashesTest {
namespace {

using namespace Ecs::Structures;

// False as well when the entity has no operate component. Other bits do not disturb the answer,
// and asking for None gives false because it shares no bit.
bool Has(const StructureEntity& entity, EStructureOperate bit) {
    return entity.hasOperate() &&
           (static_cast<std::int32_t>(entity.operate().Type) & static_cast<std::int32_t>(bit)) != 0;
}

Stash::StashId Id(const std::string& value) { return Stash::StashId(value); }

// Holds a stash table, the stash systems and a headless scene. A test makes a behaviour, links it,
// gives it a container where needed and then steps the systems with Frame.
struct Stashes : ContextsFixture {
    Stashes() {
        // The name becomes the first part of the save keys, as in "Outdoor.Crate".
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor.AddStructure(EStructureType::Outdoor);
    }

    template <typename T>
    T& Make(const std::string& name, const std::string& stashId = "Stash.Cellar") {
        T& stash = engine.host.CreateObject(name).AddBehaviour<T>();
        // Set before the behaviour is linked, since the link puts the stash id on the entity.
        stash._stashId = Id(stashId);
        return stash;
    }

    StructureEntity& Link(IStructureBehaviour& behaviour) {
        return StructureContextExtension::Create(structures, behaviour, outdoor);
    }

    // The stash's container as the container builder would make it, empty.
    StorekeeperEntity& ContainerOf(StructureEntity& stash) {
        // Call this after Link: the container's owner is the stash's entity id, which must exist
        // by then. The tie goes both ways, the container naming its owner and the structure naming
        // the container id.
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        // Counts up with each call, so containers within a test do not share an id.
        const Zelk::Storekeeper::ContainerId id(nextContainer++);
        container.AddContainer(id);
        container.AddOwner(stash.id().Value);
        container.isEmpty(true);
        stash.AddContainer(id);
        return container;
    }

    void Frame() {
        // The table's data goes onto new stashes first, then the two systems that decide on
        // blocking run: one answers to changes of the container, the other to the unlocked flag.
        React(initialize);
        React(byContainer);
        React(byFlag);
    }

    // "Stash.Cellar" is listed twice on purpose. The second entry has no slots and another icon,
    // so it would show if the later one won. "Stash.Bare" covers an entry without slots.
    Stash::StashDatabaseAsset table{
        {{Id("Stash.Cellar"),
          {{Ecs::Lootbox::LootBoxId(std::string("Loot.Tools"))}, {Ecs::Lootbox::LootBoxId(std::string("Loot.Food"))}},
          "Icon.Cellar"},
         {Id("Stash.Bare"), {}, "Icon.Bare"},
         {Id("Stash.Cellar"), {}, "Icon.Second"}}};
    StashInitializeSystem initialize{{table}, structures};
    StashBlockedByContainerSystem byContainer{{structures}, storekeeper};
    StashBlockedByFlagSystem byFlag{{storekeeper}, structures};
    Support::Engine::HeadlessEngine engine{0.25};
    Platform::Engine::Scene& scene = engine.host.AddScene("Forest");
    StructureEntity& outdoor = *structures.CreateEntity();
    std::int32_t nextContainer = 700;
};

TEST_F(Stashes, TheSlotsStashLinksWithAThreeCellStashContainer) {
    StashSlotsBehaviour& crate = Make<StashSlotsBehaviour>("Crate");
    // The settings go in before the link, which copies them to the entity. The action radius and
    // icon offset are left alone, and the checks below expect no component for either.
    crate._actionId = ActionId(std::string("OpenStash"));
    crate._radius = 0.5f;
    crate.Owner().LocalPosition({2.0f, 0.0f, 0.0f});
    StructureEntity& entity = Link(crate);
    EXPECT_EQ(entity.structure().Type, EStructureType::StashSlots);
    EXPECT_EQ(entity.stash().Id, Id("Stash.Cellar"));
    EXPECT_EQ(entity.createContainer().Type, Ecs::Storekeeper::EContainerType::Stash);
    EXPECT_EQ(entity.createContainer().Size, 3);
    EXPECT_EQ(entity.actionId().Value, ActionId(std::string("OpenStash")));
    EXPECT_FLOAT_EQ(entity.radius().Value, 0.5f);
    EXPECT_DOUBLE_EQ(entity.signal().Value, 0.0);
    EXPECT_EQ(entity.operate().Type, EStructureOperate::None);
    EXPECT_TRUE(entity.isPersistent());
    EXPECT_FALSE(entity.hasActionRadius());
    EXPECT_FALSE(entity.hasActionIconOffset());
    // The point of interest is on by default, one unit above the object.
    EXPECT_FLOAT_EQ(entity.pointOfInterest().Position.x, 2.0f);
    EXPECT_FLOAT_EQ(entity.pointOfInterest().Position.y, 1.0f);
    EXPECT_TRUE(entity.isVisibleActionIcon());
    EXPECT_EQ(entity.structureState().State, EStructureState::Idle);
    EXPECT_FLOAT_EQ(entity.backlightRadius().Value, 1.0f);
    // No state clip player is attached here, so there is nothing to be told of state changes.
    EXPECT_FALSE(entity.hasOnStructureStateChangedListener());
}

TEST_F(Stashes, TheDialogueStashHasNoContainerNoStateAndItsDialogue) {
    // The same default stash id as the slots kind, but the link asks for no container. The systems
    // that block by container therefore have nothing to work on for this kind.
    StashBehaviour& hole = Make<StashBehaviour>("Hole");
    hole.DialogueId("Dialogue.Hole");
    StructureEntity& entity = Link(hole);
    EXPECT_EQ(entity.structure().Type, EStructureType::Stash);
    EXPECT_EQ(hole.DialogueId(), "Dialogue.Hole");
    EXPECT_TRUE(entity.hasStash());
    EXPECT_FALSE(entity.hasCreateContainer());
    EXPECT_FALSE(entity.hasStructureState());
    EXPECT_TRUE(entity.hasRadarIcon());
    EXPECT_TRUE(entity.isVisibleActionIcon());
    EXPECT_TRUE(entity.hasAnimationStructureState());
}

TEST_F(Stashes, WithoutAStateClipPlayerTheHooksDoNothingAndNothingEndsToWaitFor) {
    StashSlotsBehaviour& crate = Make<StashSlotsBehaviour>("Crate");
    StructureEntity& entity = Link(crate);
    crate.OnSignal(0.5, false);
    crate.OnStructureStateChanged(entity);
    bool called = false;
    // False tells the caller not to wait. The callback is neither kept for later nor called at
    // once, so a caller that ignored the result would wait for an end that does not come.
    EXPECT_FALSE(crate.SubscribeToEnd([&called] { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(Stashes, TheEntryGivesTheSlotsInOrderAndTheIconAndTheFirstEntryOfAnIdCounts) {
    StructureEntity& cellar = Link(Make<StashSlotsBehaviour>("Cellar"));
    StructureEntity& bare = Link(Make<StashSlotsBehaviour>("Bare", "Stash.Bare"));
    // Slots and icon appear only after this frame; the link alone supplies just the id.
    Frame();
    ASSERT_EQ(cellar.lootBoxSlots().List->size(), 2u);
    EXPECT_EQ((*cellar.lootBoxSlots().List)[0], Ecs::Lootbox::LootBoxId(std::string("Loot.Tools")));
    EXPECT_EQ((*cellar.lootBoxSlots().List)[1], Ecs::Lootbox::LootBoxId(std::string("Loot.Food")));
    EXPECT_EQ(cellar.iconId().Value, "Icon.Cellar");
    // An entry without slots still gives the component, with an empty list, so readers can tell it
    // from a stash not yet set up.
    ASSERT_TRUE(bare.hasLootBoxSlots());
    EXPECT_TRUE(bare.lootBoxSlots().List->empty());
    EXPECT_EQ(bare.iconId().Value, "Icon.Bare");
}

TEST_F(Stashes, AnUnknownIdThrowsTheTablesMessage) {
    // Outside the try on purpose: linking an unknown id does not throw, the lookup in the next
    // frame does.
    Link(Make<StashSlotsBehaviour>("Ghost", "Stash.Ghost"));
    try {
        Frame();
        FAIL() << "no throw";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Stash for name \"Stash.Ghost\" was not found!");
    }
}

TEST_F(Stashes, AnUnlockedStashEmptiedIsUsedUpAndAnItemPutBackBringsItBack) {
    StructureEntity& stash = Link(Make<StashSlotsBehaviour>("Crate"));
    StorekeeperEntity& container = ContainerOf(stash);
    // Being used up takes two things together, unlocked and empty. The steps go through locked and
    // empty, then unlocked and filled, then unlocked and empty, and only the last one blocks.
    Frame();
    // Locked and empty: not used up.
    EXPECT_FALSE(stash.isBlocked());
    container.isEmpty(false);
    Frame();
    stash.isStashUnlocked(true);
    Frame();
    EXPECT_FALSE(stash.isBlocked());
    EXPECT_FALSE(Has(stash, EStructureOperate::Used));

    // The flag is already set, so this change of the container alone has to bring about the block.
    container.isEmpty(true);
    Frame();
    EXPECT_TRUE(stash.isBlocked());
    EXPECT_TRUE(Has(stash, EStructureOperate::Used));

    // The block is not final: both the mark and the Used bit are taken back together.
    container.isEmpty(false);
    Frame();
    EXPECT_FALSE(stash.isBlocked());
    EXPECT_FALSE(Has(stash, EStructureOperate::Used));
}

TEST_F(Stashes, LockingAnEmptyStashAgainClearsBlockedAndUsed) {
    StructureEntity& stash = Link(Make<StashSlotsBehaviour>("Crate"));
    ContainerOf(stash);
    // The container has been empty from the start. Unlocking is enough to use the stash up; no
    // item has to be taken out first.
    stash.isStashUnlocked(true);
    Frame();
    ASSERT_TRUE(stash.isBlocked());
    // Only the flag changes here and the container stays empty, so the flag's system has to undo
    // the block by itself.
    stash.isStashUnlocked(false);
    Frame();
    EXPECT_FALSE(stash.isBlocked());
    EXPECT_FALSE(Has(stash, EStructureOperate::Used));
}

TEST_F(Stashes, AStashWithoutAContainerIsNeverBlocked) {
    StructureEntity& hole = Link(Make<StashBehaviour>("Hole"));
    // A container owned by something that is no stash is passed over too.
    StructureEntity& chest = Structure("Chest");
    // The opposite case to the hole: a container whose owner is no stash. Neither half on its own
    // may lead to a block.
    StorekeeperEntity& chestContainer = ContainerOf(chest);
    Frame();
    hole.isStashUnlocked(true);
    // Filled and emptied again, so that there is a real change for the container system to answer,
    // in two separate frames.
    chestContainer.isEmpty(false);
    Frame();
    chestContainer.isEmpty(true);
    Frame();
    EXPECT_FALSE(hole.isBlocked());
    EXPECT_FALSE(Has(hole, EStructureOperate::Used));
    EXPECT_FALSE(chest.isBlocked());
}

TEST_F(Stashes, AReloadBringsBackTheUnlockedMarkAndTheUsedUpState) {
    Saves::LocationSave save;
    {
        StashSlotsBehaviour& crate = Make<StashSlotsBehaviour>("Crate");
        StructureEntity& stash = Link(crate);
        ContainerOf(stash);
        stash.isStashUnlocked(true);
        Frame();
        ASSERT_TRUE(stash.isBlocked());
        // Saved while the entity still exists. Destroying it afterwards means the second crate can
        // get its state only from the save.
        crate.Save(save);
        stash.Destroy();
    }
    // One crate leaves two records under the same key, one for the structure and one for the
    // stash.
    ASSERT_NE(save.GetStructure("Outdoor.Crate"), nullptr);
    const auto* crate2 = save.GetStash("Outdoor.Crate");
    ASSERT_NE(crate2, nullptr);
    EXPECT_TRUE(crate2->IsStashUnlocked);

    // The same name under the same outdoor gives the same key, which is how the new crate finds
    // its records.
    StashSlotsBehaviour& crate = Make<StashSlotsBehaviour>("Crate");
    StructureEntity& stash = Link(crate);
    ContainerOf(stash);
    // Sets up the new stash before loading. At this point it is locked again, so the marks checked
    // below come from the load and the frame after it.
    Frame();
    crate.Load(save);
    Frame();
    EXPECT_TRUE(stash.isStashUnlocked());
    EXPECT_TRUE(stash.isBlocked());
    EXPECT_TRUE(Has(stash, EStructureOperate::Used));

    // Only the stash record: the structure keeps what it has.
    Saves::LocationSave onlyStash;
    // A default stash record, which counts as locked.
    onlyStash.Stashes.Set("Outdoor.Other", Saves::StashSave{});
    StashSlotsBehaviour& other = Make<StashSlotsBehaviour>("Other");
    StructureEntity& otherEntity = Link(other);
    // Unlocked by hand first, so that the load has something to overwrite. The stash record clears
    // the mark, while the state stays Idle because the save holds no structure record for this
    // key.
    otherEntity.isStashUnlocked(true);
    other.Load(onlyStash);
    EXPECT_FALSE(otherEntity.isStashUnlocked());
    EXPECT_EQ(otherEntity.structureState().State, EStructureState::Idle);
}

} // namespace
} // namespace StructuresTest::StashesTest
