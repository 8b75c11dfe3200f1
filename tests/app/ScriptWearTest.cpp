// The scripted player's wear line on a new game in the City: the carried item loses exactly the
// durability asked, through the game's own wear, so the game's rules for a worn-out item follow;
// what cannot be worn fails the line instead of passing without an effect.

#include "ScriptedCity.h"

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ScriptWearTest {

using Tests::Script::ScriptedCity;

class ScriptWear : public ScriptedCity {
protected:
    void SetUp() override { ASSERT_NE(gameplay, nullptr); }
    void TestBody() override {}

    // The live item of that id; null when there is none or more than one.
    ItemsEntity* OnlyItem(const std::string& id) {
        ItemsEntity* found = nullptr;
        for (ItemsEntity* item : gameplay->Resolve<ItemsContext>().GetEntities()) {
            if (item->isDestroyed() || !item->hasItemId() || item->itemId().Id.Value() != id) continue;
            if (found != nullptr) return nullptr;
            found = item;
        }
        return found;
    }
};

TEST_F(ScriptWear, TheCarriedItemLosesTheAmountAndBreaksAtNoneLeft) {
    ItemsEntity* machete = OnlyItem("Weapon.Machete");
    ASSERT_NE(machete, nullptr);
    ASSERT_TRUE(machete->hasDurability());
    const float full = machete->durability().Value;
    ASSERT_GT(full, 30.0f);

    ASSERT_TRUE(Play("wear Weapon.Machete 30\nexpect weapon Weapon.Machete")) << Last();
    EXPECT_FLOAT_EQ(machete->durability().Value, full - 30.0f);
    EXPECT_FALSE(machete->isBroken());

    // More than is left: none is left, and the game's break rules take the weapon out of the hand.
    ASSERT_TRUE(Play("wear Weapon.Machete 10000\n"
                     "wait-until weapon Weapon.Fists 2\n"
                     "expect item Weapon.Machete 0 MeleeWeapon\n"
                     "expect item Weapon.Machete 1"))
        << Last();
    EXPECT_FLOAT_EQ(machete->durability().Value, 0.0f);
    EXPECT_TRUE(machete->isBroken());
}

TEST_F(ScriptWear, WhatCannotBeWornFailsTheLineNamingIt) {
    struct Case {
        std::string line;
        std::string why;
    };
    const Case cases[] = {
        {"wear Resource.Nothing 5", "the player carries no Resource.Nothing"},
        // The fists never wear out: the line would pass doing nothing.
        {"wear Weapon.Fists 5", "Weapon.Fists takes no wear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(Play(c.line + "\nexpect level 1"));
        EXPECT_EQ(reports, std::vector<std::string>{"line 1 failed: " + c.line + ": " + c.why});
    }
    // Broken already, it takes no more wear until it is mended.
    ASSERT_TRUE(Play("wear Weapon.Machete 10000\nwait-until weapon Weapon.Fists 2")) << Last();
    EXPECT_FALSE(Play("wear Weapon.Machete 1"));
    EXPECT_EQ(Last(), "line 1 failed: wear Weapon.Machete 1: Weapon.Machete takes no wear");
}

} // namespace ScriptWearTest
