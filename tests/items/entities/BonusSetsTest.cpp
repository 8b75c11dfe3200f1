/*
 * Follows clothing bonuses from the garment to the character's stats. Adding or removing an item
 * changes the wearer's count for each tier of its set, a count that crosses the tier's requirement
 * queues buff changes, and the buff systems then carry these into the character sheet. On and Off
 * run that whole path, while a test that calls bonusSetsChange directly stops at the counts and
 * the queue until Frame runs. The later tests ask the model for tiers, counts, labels and styles.
 * The expected numbers assume that Set.Ranger has tiers at two and four items and Set.Diver one
 * tier at a single item.
 */
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/ClothBonusSetsChange.h"

#include "ClothWorld.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffSystems.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/cells/ItemsCleanerSystem.h"
#include "items/entities/destruction/ItemDestructors.h"
#include "items/entities/tools/InstrumentsChange.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::Storekeeper::EContainerType;
using Ecs::Umpire::EModification;
using Store::ItemId;
using Storekeeper::BonusSetId;

// Holds one character, with id 7 and a base HealthMaximum of 100, so the two-item tier of
// Set.Ranger shows up as 110.
class BonusSets : public testing::Test, protected ClothTesting::ClothWorld {
protected:
    BonusSets() {
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 100;
        wearer = &Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        wearer->AddId(InstanceId(7));
    }

    // Puts the item on the wearer as the clothes path does, then runs the buff rules of a frame.
    void On(ItemsEntity& item) {
        bonusSetsChange.Add(item, InstanceId(7));
        Frame();
    }
    void Off(ItemsEntity& item) {
        bonusSetsChange.Remove(item, InstanceId(7));
        Frame();
    }
    // The queued changes are worked off first and the sheet is brought up to date last, so a stat
    // read after one call already shows the buffs changed in it.
    void Frame() {
        modifications.Execute();
        modifications.Cleanup();
        apply.Execute();
    }

    // "Set.Ranger/2:3" per element of the wearer, in order.
    std::vector<std::string> Counts() const {
        std::vector<std::string> counts;
        for (const auto& element : *wearer->bonusSets().List) {
            counts.push_back(element->Id.Value() + "/" + std::to_string(element->CountRequired) + ":" +
                             std::to_string(element->CountItems));
        }
        return counts;
    }
    float HealthMaximum() const { return wearer->character().Reference->HealthMaximum; }
    float Attack() const { return wearer->character().Reference->Attack; }

    UmpireEntity* wearer = nullptr;
    // Both systems are built before the constructor body creates the wearer. They take only the
    // context, which is ready by then because it comes from a base class.
    Ecs::Umpire::BuffModificationSystem modifications{{umpire}};
    Ecs::Umpire::BuffsApplySystem apply{umpire};
};

// The two-item tier brings one buff and the four-item tier two more, so the list goes 0, 1, 1, 3
// as the garments go on. Both tiers count from the first garment, whether or not they are on.
TEST_F(BonusSets, TiersTurnOnAtTheirCountAndOffOneBelow) {
    ItemsEntity& jacket = Make("Jacket");
    ItemsEntity& cap = Make("Cap");
    ItemsEntity& trousers = Make("Trousers");
    ItemsEntity& boots = Make("Boots");

    On(jacket);
    EXPECT_EQ(Counts(), (std::vector<std::string>{"Set.Ranger/2:1", "Set.Ranger/4:1"}));
    EXPECT_TRUE(wearer->buffs().List->empty()) << "one item turns on nothing";
    On(cap);
    EXPECT_EQ(HealthMaximum(), 110.0F) << "the two-item tier";
    EXPECT_EQ(Attack(), 0.0F);
    On(trousers);
    EXPECT_EQ(wearer->buffs().List->size(), 1U) << "three items add no second copy";
    On(boots);
    EXPECT_EQ(Counts(), (std::vector<std::string>{"Set.Ranger/2:4", "Set.Ranger/4:4"}));
    EXPECT_EQ(Attack(), 2.0F) << "the four-item tier too";
    EXPECT_EQ(wearer->buffs().List->size(), 3U);

    // The count falls from 4 to 3, one below the upper tier but still enough for the lower one.
    // Which garment leaves does not matter: the cap was the second one put on, not the one that
    // completed the four.
    Off(cap);
    EXPECT_EQ(Attack(), 0.0F) << "only the four-item tier goes";
    EXPECT_EQ(HealthMaximum(), 110.0F);
    EXPECT_EQ(wearer->buffs().List->size(), 1U);
}

// Buffs are added only when the count arrives at the requirement and removed only when it drops to
// one below it. For the four-item tier that means on at 4, nothing at 5, nothing on the way back
// to 4, and off at 3. Without this a fifth garment would stack a second copy of the buffs.
TEST_F(BonusSets, CountsAboveTheRequirementNeitherAddNorRemove) {
    std::vector<ItemsEntity*> worn;
    for (const char* kind : {"Jacket", "Cap", "Trousers", "Boots", "Scarf"}) worn.push_back(&Make(kind));
    for (ItemsEntity* item : worn) On(*item);
    EXPECT_EQ(wearer->buffs().List->size(), 3U) << "a fifth item adds nothing";
    Off(*worn[4]);
    EXPECT_EQ(Attack(), 2.0F) << "five to four removes nothing";
    EXPECT_EQ(wearer->buffs().List->size(), 3U);
    Off(*worn[3]);
    EXPECT_EQ(Attack(), 0.0F) << "four to three removes the tier";
    EXPECT_EQ(HealthMaximum(), 110.0F);
}

TEST_F(BonusSets, SetsCountApartAndTheElementGoesWithItsLastItem) {
    ItemsEntity& jacket = Make("Jacket");
    ItemsEntity& coat = Make("Coat");
    On(jacket);
    On(coat);
    // The elements stand in the order in which their sets were first worn, with one element for
    // each tier.
    EXPECT_EQ(Counts(), (std::vector<std::string>{"Set.Ranger/2:1", "Set.Ranger/4:1", "Set.Diver/1:1"}));
    EXPECT_EQ(Attack(), 3.0F) << "the one-item set is on";

    Off(jacket);
    // At zero the elements leave the list instead of staying with a count of 0.
    EXPECT_EQ(Counts(), (std::vector<std::string>{"Set.Diver/1:1"}));
    Off(coat);
    EXPECT_TRUE(Counts().empty());
    EXPECT_EQ(Attack(), 0.0F);
}

TEST_F(BonusSets, TheBuffsThatComeOffAreTheOnesTheFirstItemBrought) {
    ItemsEntity& jacket = Make("Jacket");
    ItemsEntity& cap = Make("Cap");
    On(jacket);
    // Called without Frame, so that the queued change can still be looked at before the buff
    // systems take it. The cap is the second item and lifts the count to 2, which turns on the
    // first tier only, hence one entry.
    bonusSetsChange.Add(cap, InstanceId(7));
    const auto& queue = *wearer->buffModifications().List;
    ASSERT_EQ(queue.size(), 1U);
    EXPECT_EQ(queue[0].Value, (*(*jacket.bonusSets().List)[0]->Buffs)[0])
        << "the wearer's element is the jacket's copy";
    // The change is marked with the wearer's id, not with the item's.
    EXPECT_EQ(queue[0].Applicator, InstanceId(7));
    EXPECT_EQ(queue[0].Kind, EModification::Add);
    EXPECT_EQ((*jacket.bonusSets().List)[0]->CountItems, 0) << "the item's element never counts";
}

// A worn garment destroyed (worn out, or destroyed from the inventory) leaves through the items
// cleaner, whose cloth destructor lowers the wearer's counts before the entity goes.
TEST_F(BonusSets, ADestroyedWornGarmentTurnsItsTiersBuffsOffThroughTheCleaner) {
    // Each object here is handed to a later one, down to the cleaner, which gets the destructor by
    // pointer. They must therefore be declared in this order and outlive the last Cleanup.
    Storekeeper::Tools::InstrumentsBuffsChange instrumentBuffs{umpire};
    Storekeeper::Tools::InstrumentsChangeModificators modificators{{&instrumentBuffs}, storekeeper};
    Ecs::Storekeeper::ClothItemDestructor clothDestructor{bonusSetsChange, modificators};
    Ecs::Storekeeper::ItemsCleanerSystem cleaner{{items, world.cells, {&clothDestructor}, storekeeper}};
    StorekeeperEntity& worn = Container(7, EContainerType::Cloth, 4);
    StorekeeperEntity& backpack = Container(7, EContainerType::Backpack, 4);
    ItemsEntity& jacket = Put(worn, 0, "Jacket");
    ItemsEntity& cap = Put(worn, 1, "Cap");
    // Lying in the cloth container raises no count by itself. The counts come from On, here to 2
    // with both garments.
    for (ItemsEntity* item : {&jacket, &cap}) {
        item->AddOwner(InstanceId(7));
        On(*item);
    }
    ASSERT_EQ(HealthMaximum(), 110.0F);

    // A garment of the set that is only carried counts for nothing, so its end changes nothing.
    Put(backpack, 0, "Trousers").isDestroyed(true);
    // The trousers belong to Set.Ranger too. If their end lowered the count, it would fall to 1
    // and the health bonus would be lost.
    cleaner.Cleanup();
    Frame();
    EXPECT_EQ(Counts(), (std::vector<std::string>{"Set.Ranger/2:2", "Set.Ranger/4:2"}));
    EXPECT_EQ(HealthMaximum(), 110.0F);

    // Taken after the trousers are gone, so the difference of one below is the cap alone.
    const std::size_t before = items.GetEntities().size();
    cap.isDestroyed(true);
    cleaner.Cleanup();
    // The cleaner only lowers the counts and queues the removal; the sheet drops back to 100 once
    // the buff systems have run.
    Frame();
    EXPECT_EQ(Counts(), (std::vector<std::string>{"Set.Ranger/2:1", "Set.Ranger/4:1"}));
    EXPECT_EQ(HealthMaximum(), 100.0F) << "the two-item tier is off";
    EXPECT_TRUE(wearer->buffs().List->empty());
    // The cleaner also frees the cell that held the cap, so no reference to the destroyed entity
    // stays behind there.
    EXPECT_TRUE((*worn.cells().Array)[1]->IsEmpty());
    EXPECT_EQ(items.GetEntities().size(), before - 1);
}

// Three ways to do nothing: Pack belongs to no set, id 404 has no character and is reported in the
// log, and Knife has no bonus-set list to read.
TEST_F(BonusSets, ItemsWithoutSetsAndUnknownWearersChangeNothing) {
    Platform::LogCapture log;
    ItemsEntity& pack = Make("Pack");
    On(pack);
    EXPECT_TRUE(Counts().empty());
    ItemsEntity& jacket = Make("Jacket");
    bonusSetsChange.Add(jacket, InstanceId(404));
    bonusSetsChange.Remove(jacket, InstanceId(404));
    EXPECT_TRUE(ClothTesting::Logged(log, "#404"));
    ItemsEntity& knife = Make("Knife");
    bonusSetsChange.Add(knife, InstanceId(7));
    EXPECT_TRUE(Counts().empty()) << "no bonus-set list at all";
}

TEST_F(BonusSets, TheModelFindsTheTiersOfItemsRecordsAndIds) {
    EXPECT_EQ(bonusSets.GetItemBonusSets(ItemId("Jacket")).size(), 2U);
    EXPECT_TRUE(bonusSets.GetItemBonusSets(ItemId("Pack")).empty());
    EXPECT_EQ(bonusSets.GetFirstItemBonusSets(ItemId("Coat"))->Id, BonusSetId("Set.Diver"));
    EXPECT_EQ(bonusSets.GetFirstItemBonusSets(ItemId("Pack")), nullptr);

    BonusSetId found("stale");
    EXPECT_TRUE(bonusSets.TryFindBonusTagForItem(ItemId("Cap"), found));
    EXPECT_EQ(found, BonusSetId("Set.Ranger"));
    // `found` still holds Set.Ranger from the hit above, so the empty id checked next shows that a
    // miss resets the output.
    EXPECT_FALSE(bonusSets.TryFindBonusTagForItem(ItemId("Pack"), found));
    EXPECT_EQ(found, BonusSetId());
    EXPECT_EQ(bonusSets.FindBonusTagForItem(ItemId("Coat")), BonusSetId("Set.Diver"));
    EXPECT_FALSE(bonusSets.FindBonusTagForItem(ItemId("Pack")).has_value());

    std::vector<Trade::ItemRecord> records(3);
    records[0].Id = Trade::TradeItemId("Coat");
    records[1].Id = Trade::TradeItemId("Jacket");
    records[2].Id = Trade::TradeItemId("Cap");
    // The records come as Coat, Jacket, Cap, yet the result is Ranger with two items, Ranger with
    // four, then Diver. The order is that of the set table, and the tiers shared by Jacket and Cap
    // appear once.
    const auto& byRecords = bonusSets.GetItemBonusSets(records);
    ASSERT_EQ(byRecords.size(), 3U) << "each row once, in data order";
    EXPECT_EQ(byRecords[0]->CountRequired, 2);
    EXPECT_EQ(byRecords[2]->Id, BonusSetId("Set.Diver"));
    // Only the Coat record is passed, which leaves one tier. The call refills the list that
    // `byRecords` refers to, so a caller that needs an earlier result has to copy it before asking
    // again.
    const auto& again = bonusSets.GetItemBonusSets(std::span<const Trade::ItemRecord>(records.data(), 1));
    EXPECT_EQ(&again, &byRecords) << "the shared list";
    EXPECT_EQ(again.size(), 1U) << "refilled";

    EXPECT_EQ(bonusSets.GetBonusSets(BonusSetId("Set.Ranger")).size(), 2U);
    EXPECT_TRUE(bonusSets.GetBonusSets(BonusSetId("Set.None")).empty());
}

TEST_F(BonusSets, TheWearersElementsComeFromTheContainersOwnerOrElseThePlayer) {
    EXPECT_EQ(Ecs::Storekeeper::BonusSetModel::GetCountItems({}), 0);

    // The player wears Jacket and Cap, which makes Ranger 2, and the wearer with id 7 gets a Coat,
    // which makes Diver 1. With different sets on the two characters, a result shows whose
    // elements were read.
    UmpireEntity& player = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, Ecs::Umpire::Character());
    player.AddId(InstanceId(1));
    player.isPlayer(true);
    ItemsEntity& onPlayer = Make("Jacket");
    bonusSetsChange.Add(onPlayer, InstanceId(1));
    bonusSetsChange.Add(Make("Cap"), InstanceId(1));
    On(Make("Coat"));

    StorekeeperEntity& wearerClothes = Container(7, EContainerType::Cloth, 2);
    // A second Coat, not the one that was counted. It serves only to lead through its container to
    // the owner with id 7, whose count stays 1.
    ItemsEntity& coat = Put(wearerClothes, 0, "Coat");
    const auto own = bonusSets.GetBonusSets(coat, BonusSetId("Set.Diver"));
    ASSERT_EQ(own.size(), 1U);
    EXPECT_EQ(Ecs::Storekeeper::BonusSetModel::GetCountItems(own), 1);

    StorekeeperEntity& chest = Container(55, EContainerType::Chest, 2);
    ItemsEntity& jacket = Put(chest, 0, "Jacket");
    const auto fallback = bonusSets.GetBonusSets(jacket, BonusSetId("Set.Ranger"));
    ASSERT_EQ(fallback.size(), 2U) << "a chest's owner has no character: the player's";
    // Both Ranger tiers stand at 2, and the answer is 2 and not 4, so the counts of the tiers are
    // not added up.
    EXPECT_EQ(Ecs::Storekeeper::BonusSetModel::GetCountItems(fallback), 2);
    EXPECT_TRUE(bonusSets.GetBonusSets(Make("Cap"), BonusSetId("Set.Ranger")).size() == 2U) << "in no container";
}

struct EffectCase {
    Storekeeper::EConsumableParameter parameter;
    float multiplier;
    float add;
    bool unique;
    std::string label;
};

TEST_F(BonusSets, EffectLabelsCutTheirNumbersTowardZero) {
    using Storekeeper::EConsumableParameter;
    texts.texts["Buff.Health"] = "Health";
    const EffectCase cases[] = {
        {EConsumableParameter::Health, 0.5F, 25, false, "Health +25"},
        {EConsumableParameter::Health, 0, 25.9F, false, "Health +25"},
        {EConsumableParameter::Health, 0, -7.5F, false, "Health -7"},
        {EConsumableParameter::Defense, 0.155F, 0, false, "Buff.Defense +15%"},
        {EConsumableParameter::Defense, -0.1F, 0, false, "Buff.Defense -10%"},
        {EConsumableParameter::Defense, 0, 0, false, "Buff.Defense -0%"},
        {EConsumableParameter::Health, 0.3F, 25, true, "Health"},
    };
    for (const EffectCase& test : cases) {
        const Ecs::Umpire::Effect effect(test.parameter, test.multiplier, test.add);
        EXPECT_EQ(bonusSets.GetEffectLabel(effect, test.unique), test.label) << test.label;
    }
}

struct BuffCase {
    std::shared_ptr<Ecs::Umpire::IBuff> buff;
    bool unique;
    std::string label;
};

// In these cases a first value below 1 is written as a percentage, negative ones included, so -3
// gives "-300%". Above 1 it is written as it is, at exactly 1 no number is shown, and at 0 the
// second value is used. The product 0.333333343 * 100 is about 33.333336 as a float, and seven
// digits make that 33.33334. The same rounding keeps 0.15 at a plain 15.
TEST_F(BonusSets, BuffLabelsDropParameterAndWriteSevenDigits) {
    using namespace Ecs::Umpire;
    texts.texts["Buff.Defense"] = "Defense";
    const BuffCase cases[] = {
        {std::make_shared<DefenseBuff>(0.15F, 0), false, "Defense + 15%"},
        {std::make_shared<DefenseBuff>(0.125F, 0), false, "Defense + 12.5%"},
        {std::make_shared<DefenseBuff>(5, 0), false, "Defense + 5"},
        {std::make_shared<DefenseBuff>(2.5F, 0), false, "Defense + 2.5"},
        {std::make_shared<DefenseBuff>(1, 0.5F), false, "Defense"},
        {std::make_shared<DefenseBuff>(0, 0.25F), false, "Defense + 25%"},
        {std::make_shared<DefenseBuff>(-3, 0), false, "Defense + -300%"},
        {std::make_shared<DefenseBuff>(5, 0), true, "Defense"},
        {std::make_shared<HealthMaximumBuff>(0.333333343F, 0), false, "Buff.HealthMaximum + 33.33334%"},
        {std::make_shared<CriticalChanceMultiplierBuff>(0.2F, 0), false, "Buff.CriticalChanceMultiplier + 20%"},
    };
    for (const BuffCase& test : cases) EXPECT_EQ(bonusSets.GetBuffLabel(*test.buff, test.unique), test.label);
}

TEST_F(BonusSets, StylesAndLabelsComeFromTheirTables) {
    // Two rows share one id, blue before red, so the colour tells which row the lookup took.
    styles.styles.push_back({BonusSetId("Set.Diver"), Platform::Color{0, 0, 1, 1}, nullptr});
    styles.styles.push_back({BonusSetId("Set.Diver"), Platform::Color{1, 0, 0, 1}, nullptr});
    EXPECT_EQ(bonusSets.GetStyle(BonusSetId("Set.Diver")).Color, (Platform::Color{0, 0, 1, 1})) << "the first";
    // A set without a style is an error and names its id in the message, while a label without a
    // text, further down, falls back to its key.
    try {
        (void)bonusSets.GetStyle(BonusSetId("Set.Ranger"));
        FAIL() << "no exception";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Bonus Set Style for id 'Set.Ranger' not found!");
    }
    texts.texts["Set.Diver"] = "Diver";
    EXPECT_EQ(bonusSets.GetLabel("Set.Diver"), "Diver");
    EXPECT_EQ(bonusSets.GetLabel("Set.Ranger"), "Set.Ranger") << "the key itself";
}

} // namespace
