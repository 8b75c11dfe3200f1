// Bonus-set records: the tier element made from a configuration row and the wearer's list of them.

#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/configuration/bonussets/BonusSetElement.h"

#include "support/character/CharacterFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Ecs::Storekeeper::BonusSetElement;
using Storekeeper::BonusSet;
using Storekeeper::BonusSetId;

// Grade, uniqueness and the single icon are fixed, so tiers made here differ only in id and
// required count, the two values that tell records apart in the list.
BonusSet Tier(const char* id, int required) {
    BonusSet row;
    row.Id = BonusSetId(id);
    row.Grade = Zelk::Storekeeper::EGrade::Epic;
    row.CountRequired = required;
    row.UniqueBuff = true;
    row.Icons = std::make_shared<const std::vector<Zelk::Storekeeper::BonusId>>(
        std::vector<Zelk::Storekeeper::BonusId>{Zelk::Storekeeper::BonusId("Icon")});
    return row;
}

// Each call allocates a new list around a new buff. Two elements with equal Buffs pointers can
// therefore only have got them by copying.
BonusSetElement::Buffs_t Buffs() {
    return std::make_shared<const std::vector<std::shared_ptr<Ecs::Umpire::IBuff>>>(
        std::vector<std::shared_ptr<Ecs::Umpire::IBuff>>{std::make_shared<Ecs::Umpire::DefenseBuff>(3, 0)});
}

TEST(BonusSetElement, FromARowItCountsNothingYet) {
    struct Case {
        int required;
        bool enabled;
        bool disabled;
    };
    // With nothing counted, 0 required is already enabled, 1 required is one item short and reads
    // disabled, and 2 required is neither. The two flags are not opposites.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        SCOPED_TRACE(c.required);
        const BonusSetElement element(Tier("Set", c.required), Buffs());
        EXPECT_EQ(element.CountItems, 0);
        EXPECT_EQ(element.Enabled(), c.enabled);
        EXPECT_EQ(element.Disabled(), c.disabled);
    }
    const BonusSet row = Tier("Set", 2);
    const BonusSetElement element(row, Buffs());
    EXPECT_EQ(element.Id, row.Id);
    EXPECT_EQ(element.Grade, Zelk::Storekeeper::EGrade::Epic);
    EXPECT_TRUE(element.UniqueBuff);
    // Icons are compared as shared pointers, so the element must hold the row's own list and not
    // merely an equal one.
    EXPECT_EQ(element.Icons, row.Icons);
}

TEST(BonusSetElement, ACopySharesItsBuffObjects) {
    BonusSetElement element(Tier("Set", 2), Buffs());
    element.CountItems = 1;
    const BonusSetElement copy(element);
    EXPECT_EQ(copy.CountItems, 1);
    EXPECT_EQ(copy.Buffs, element.Buffs);
    EXPECT_EQ(copy.Buffs->front(), element.Buffs->front());
    EXPECT_EQ(copy.Icons, element.Icons);
}

class BonusSets : public testing::Test {
protected:
    BonusSets() : entity(frame.Create(Support::Character::Sheet(100), 1)) {}

    Ecs::Umpire::BonusSetsComponent& sets() { return entity.bonusSets(); }

    Support::Character::CharacterFrame frame;
    UmpireEntity& entity;
};

TEST_F(BonusSets, CreateCopiesEveryFieldTheCountIncluded) {
    BonusSetElement sample(Tier("Set", 2), Buffs());
    sample.CountItems = 4;
    auto created = sets().Create(sample);
    ASSERT_EQ(sets().List->size(), 1u);
    EXPECT_EQ(sets().List->front(), created);
    // The list holds its own record, so counting on it later leaves the sample's 4 untouched.
    EXPECT_NE(created.get(), &sample);
    EXPECT_EQ(created->CountItems, 4);
    EXPECT_EQ(created->CountRequired, 2);
    EXPECT_EQ(created->Buffs, sample.Buffs);
}

TEST_F(BonusSets, IncreaseMatchesByIdAndRequiredCount) {
    const BonusSetElement two(Tier("Set", 2), Buffs());
    const BonusSetElement four(Tier("Set", 4), Buffs());
    // The first Increase finds no record, creates one from the sample's count of 0 and raises it
    // to 1. The second finds that record and returns it with 2.
    auto first = sets().Increase(two);
    EXPECT_EQ(first->CountItems, 1);
    EXPECT_EQ(sets().Increase(two), first);
    EXPECT_EQ(first->CountItems, 2);
    // The same set with another requirement is another tier.
    auto second = sets().Increase(four);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->CountItems, 1);
    EXPECT_EQ(sets().List->size(), 2u);
    EXPECT_EQ(sets().Find(BonusSetElement(Tier("Other", 2), Buffs())), nullptr);
    EXPECT_EQ(sets().Find(four), second);
}

TEST_F(BonusSets, DecreaseNeitherRemovesNorStopsAtZero) {
    const BonusSetElement two(Tier("Set", 2), Buffs());
    // A tier that is not in the list yields null, and no record is created for it.
    EXPECT_EQ(sets().Decrease(two), nullptr);
    EXPECT_TRUE(sets().List->empty());
    auto element = sets().Increase(two);
    EXPECT_EQ(sets().Decrease(two), element);
    EXPECT_EQ(element->CountItems, 0);
    // The count runs 1, 0, -1 while the record stays in the list, so presence in the list does not
    // prove that any item is worn.
    EXPECT_EQ(sets().Decrease(two)->CountItems, -1);
    EXPECT_EQ(sets().List->size(), 1u);
}

} // namespace
