// The scenario conditions on the player and the character, each read from a blueprint.

#include "ConditionWorld.h"

#include "economy/store/keys/TradeKeys.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/physics/Collider.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "progression/dialogues/scenario/conditions/PlayerConditions.h"

#include <gtest/gtest.h>

#include <limits>

namespace ScenarioConditionTests {
namespace {

using W = ConditionWorld;

// Each row holds a label, the blueprint's fields without the outer braces, a step that fills the
// world (nullptr leaves it as built) and the expected answer. The health rows compare health
// divided by maximum: 50 / 200 = 0.25 meets LessOrEqual 0.25, 60 / 200 = 0.3 does not, and 300 /
// 200 = 1.5 is Greater than 1.0, so the ratio may pass 1 in spite of the field's name.
TEST(ScenarioPlayerConditionsTest, EachConditionAnswersItsTable) {
    RunTable({
        {"a player", R"("Kind": "HasPlayerCondition")", [](W& w) { w.Player(); }, true},
        {"no player", R"("Kind": "HasPlayerCondition")", nullptr, false},
        {"alive", R"("Kind": "CheckIsAliveCondition", "_target": {"Variable": "Bot"})",
         [](W& w) { w.Variable("Bot", &w.Creature(9)); }, true},
        {"dead", R"("Kind": "CheckIsAliveCondition", "_target": {"Variable": "Bot"})",
         [](W& w) {
             // The creature exists and the variable points to it, so only the dead flag can turn
             // the answer to false. The next row covers a variable that holds null, which is also
             // false and not an error.
             GameEntity& bot = w.Creature(9);
             bot.isDead(true);
             w.Variable("Bot", &bot);
         },
         false},
        {"no creature in the variable", R"("Kind": "CheckIsAliveCondition", "_target": {"Variable": "Bot"})",
         [](W& w) { w.Variable("Bot", static_cast<GameEntity*>(nullptr)); }, false},
        {"level 3 Equal 3", R"("Kind": "CheckPlayerLevelCondition", "_condition": "Equal", "_level": 3)",
         [](W& w) { w.Sheet(3, 1.0f, 1.0f); }, true, false},
        {"level 2 Equal 3", R"("Kind": "CheckPlayerLevelCondition", "_condition": "Equal", "_level": 3)",
         [](W& w) { w.Sheet(2, 1.0f, 1.0f); }, false, false},
        {"50 of 200 LessOrEqual 0.25",
         R"("Kind": "PlayerHealthCondition", "_condition": "LessOrEqual", "_healthClamped01Threshold": 0.25)",
         [](W& w) { w.Sheet(1, 50.0f, 200.0f); }, true, false},
        {"60 of 200 LessOrEqual 0.25",
         R"("Kind": "PlayerHealthCondition", "_condition": "LessOrEqual", "_healthClamped01Threshold": 0.25)",
         [](W& w) { w.Sheet(1, 60.0f, 200.0f); }, false, false},
        {"300 of 200 is not clamped",
         R"("Kind": "PlayerHealthCondition", "_condition": "Greater", "_healthClamped01Threshold": 1.0)",
         [](W& w) { w.Sheet(1, 300.0f, 200.0f); }, true, false},
        // Dividing by the zero maximum gave NaN, which no comparison holds for.
        {"no maximum reads 0", R"("Kind": "PlayerHealthCondition", "_condition": "LessOrEqual")",
         [](W& w) { w.Sheet(1, 50.0f, 0.0f); }, true, false},
        {"5 energy GreaterOrEqual 5", R"("Kind": "CheckEnergyCondition", "_condition": "GreaterOrEqual", "_energy": 5)",
         [](W& w) { w.inventory.Set(Trade::TradeItemIdKeys::Energy, 5); }, true, false},
        {"4 energy GreaterOrEqual 5", R"("Kind": "CheckEnergyCondition", "_condition": "GreaterOrEqual", "_energy": 5)",
         [](W& w) { w.inventory.Set(Trade::TradeItemIdKeys::Energy, 4); }, false, false},
        {"nobody hunts the player", R"("Kind": "IsNotInCombatCondition")",
         [](W& w) {
             // The creature does hunt somebody, but under id 3. A vigilant target ends the
             // player's peace only when it is the player's own id.
             w.Player();
             w.Creature(9).AddVigilantTarget(InstanceId(3));
         },
         true, false},
        {"a living hunter", R"("Kind": "IsNotInCombatCondition")",
         [](W& w) {
             // Alive and with the player's id among its targets: both are needed for the answer to
             // be false, as the rows before and after show.
             w.Player();
             w.Creature(9).AddVigilantTarget(InstanceId(W::PlayerId));
         },
         false, false},
        {"a dead hunter", R"("Kind": "IsNotInCombatCondition")",
         [](W& w) {
             // The same hunt as in the row above, with the target still added. Only the dead flag
             // differs, so the condition must look at the hunter's state as well as at its
             // targets.
             w.Player();
             GameEntity& hunter = w.Creature(9);
             hunter.AddVigilantTarget(InstanceId(W::PlayerId));
             hunter.isDead(true);
         },
         true, false},
        {"hidden for good", R"("Kind": "IsHiddenForeverCondition", "_targetIdKey": "Bot")",
         [](W& w) {
             // The blueprint names a blackboard key, not a creature. The condition reads the id
             // stored under "Bot" and then looks for the creature with that id, so both have to
             // carry 9.
             w.Creature(9).isHiddenForever(true);
             ScenarioFsmContextExtensions::SetBlackboardValue(w.brain, "Bot", InstanceId(9));
         },
         true},
        {"not hidden", R"("Kind": "IsHiddenForeverCondition", "_targetIdKey": "Bot")",
         [](W& w) {
             // The creature is found here and lacks the flag. In the row after this one the id
             // leads to no creature at all, and that also answers false instead of throwing.
             w.Creature(9);
             ScenarioFsmContextExtensions::SetBlackboardValue(w.brain, "Bot", InstanceId(9));
         },
         false},
        {"an id of no creature", R"("Kind": "IsHiddenForeverCondition", "_targetIdKey": "Bot")",
         [](W& w) { ScenarioFsmContextExtensions::SetBlackboardValue(w.brain, "Bot", InstanceId(9)); }, false},
        {"at the base", R"("Kind": "CheckCurrentLocationCondition", "_locationId": "Location.Base")",
         [](W& w) { w.SharedPlayer().AddCurrentLocation(Plan::LocationId("Location.Base")); }, true},
        {"elsewhere", R"("Kind": "CheckCurrentLocationCondition", "_locationId": "Location.Base")",
         [](W& w) { w.SharedPlayer().AddCurrentLocation(Plan::LocationId("Location.City")); }, false},
        {"a motorcycle", R"("Kind": "HasMotorcycleCondition")",
         [](W& w) { w.projectContexts.shared().SetMotorcycle(true); }, true},
        {"a motorcycle not yet had", R"("Kind": "HasMotorcycleCondition")",
         [](W& w) { w.projectContexts.shared().SetMotorcycle(false); }, false},
        {"no motorcycle", R"("Kind": "HasMotorcycleCondition")", nullptr, false},
        {"the revive notice", R"("Kind": "HasReviveNoticeCondition")",
         [](W& w) { w.projectContexts.shared().CreateEntity()->AddName("ReviveOnBaseNotice"); }, true},
        {"no revive notice", R"("Kind": "HasReviveNoticeCondition")", nullptr, false},
    });
}

// A key that is absent from the blackboard is an error, unlike a stored id that matches no
// creature, which the table above expects to be false.
TEST(ScenarioPlayerConditionsTest, ABlackboardWithoutTheTargetKeyThrows) {
    ConditionWorld world;
    EXPECT_THROW(world.Ask(R"({"Kind": "IsHiddenForeverCondition", "_targetIdKey": "Bot"})"), Platform::Exception);
}

// A bad comparison can arrive in two ways: as a number outside the enum, caught when the condition
// is checked, or as an unknown name in a blueprint, refused while the blueprint is read.
TEST(ScenarioPlayerConditionsTest, AnUnknownComparisonIsAnOutOfRangeError) {
    ConditionWorld world;
    world.Sheet(3, 1.0f, 1.0f);
    CheckPlayerLevelCondition condition(world.dependencies);
    // The cast bypasses the blueprint reader, which would refuse an unknown name before Check
    // could run. The sheet above supplies level 3, so there is a level to compare.
    condition.Condition = static_cast<Ecs::Fsm::ECondition>(6);
    EXPECT_THROW(condition.Check(world.brain, world.state, nullptr), Platform::Exception);
    EXPECT_THROW(world.Condition(R"({"Kind": "CheckPlayerLevelCondition", "_condition": "Most"})"),
                 Platform::DataException);
}

// The player on a 2 m box at the origin, or out of it at x = 3.
struct ColliderCase {
    const char* name;
    // Only x varies. A box 2 wide and centred on the origin has its faces at x = -1 and x = 1.
    Platform::Vector3 at;
    // The side the blueprint asks about, passed as _onIn: true for inside, false for outside.
    bool onIn;
    bool expected;
};

// The answer is true when the player's side matches _onIn. At x = 3 the player is outside, so
// asking for inside gives false and asking for outside gives true. The last case sits about
// 0.000001 beyond the face, so a tolerance of that width in the inside test would fail it.
TEST(ScenarioPlayerConditionsTest, PlayerInColliderTellsInsideFromOutside) {
    const ColliderCase cases[] = {
        {"inside, asked for inside", {0.5f, 0.0f, 0.0f}, true, true},
        {"inside, asked for outside", {0.5f, 0.0f, 0.0f}, false, false},
        {"outside, asked for inside", {3.0f, 0.0f, 0.0f}, true, false},
        {"outside, asked for outside", {3.0f, 0.0f, 0.0f}, false, true},
        // Nearer than the smallest float is still outside.
        {"just outside", {1.0f + 1e-6f, 0.0f, 0.0f}, true, false},
    };
    for (const ColliderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps one player and one "Gate" in it, so no position or
        // collider carries over.
        ConditionWorld world;
        world.Player().ReplacePosition(c.at);
        Platform::Physics::BoxCollider& box =
            world.physics.Box("Gate", Platform::Vector3{}, Platform::Vector3{2.0f, 2.0f, 2.0f});
        // The structure holds a behaviour reference obtained from the box's owner, not the box
        // itself. Its name has to equal _structureName, by which the condition finds it.
        world.Structure("Gate").AddCollider(box.Owner().GetBehaviourRefTo<Platform::Physics::ACollider>(box));
        const std::string json = std::string(R"({"Kind": "PlayerInColliderCondition", "_structureName": "Gate",)") +
                                 R"( "_onIn": )" + (c.onIn ? "true" : "false") + "}";
        EXPECT_EQ(world.Ask(json), c.expected);
    }
}

// With no player the answer is false for both values of _onIn, so outside is not simply the
// negation of inside. No structure exists here either, and nothing throws, so the player has to be
// checked before the structure is looked up.
TEST(ScenarioPlayerConditionsTest, PlayerInColliderWithoutAPlayerIsFalseAndWithoutTheStructureThrows) {
    ConditionWorld world;
    EXPECT_FALSE(world.Ask(R"({"Kind": "PlayerInColliderCondition", "_structureName": "Gate", "_onIn": true})"));
    EXPECT_FALSE(world.Ask(R"({"Kind": "PlayerInColliderCondition", "_structureName": "Gate", "_onIn": false})"));
    // Once there is a player, the same missing "Gate" becomes an error.
    world.Player();
    try {
        world.Ask(R"({"Kind": "PlayerInColliderCondition", "_structureName": "Gate"})");
        // Reached only if Ask returned normally. The try block is used because the test also
        // compares the message, which EXPECT_THROW does not do.
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Can't find structure with name 'Gate'!");
    }
}

} // namespace
} // namespace ScenarioConditionTests
