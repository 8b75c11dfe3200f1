// The scenario conditions on quests, the tutorial and the situational offers, each read from a
// blueprint.

#include "ConditionWorld.h"

#include "ecs/Offers/OffersContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Shared/SharedContext.h"

#include <gtest/gtest.h>

namespace ScenarioConditionTests {
namespace {

using TradeImplementation::Assets::OfferId;
using W = ConditionWorld;

// The quest starts with nothing but its id. The returned reference lets a row set the active flag,
// and a row that leaves it alone gets a quest that exists but is not active.
QuestEntity& Quest(W& w, const char* id) {
    QuestEntity& quest = *w.dependencies.Quest->CreateEntity();
    quest.AddQuestId(Ecs::Quests::QuestId(id));
    return quest;
}

// Works like Quest: the offer is not current until the row says so.
OffersEntity& Offer(W& w, const char* id) {
    OffersEntity& offer = *w.dependencies.Offers->CreateEntity();
    offer.AddOfferId(OfferId(id));
    return offer;
}

// Puts a single entry for the offer on the shared player. The rows expect an entry for the asked
// id to count and an entry for another id to be ignored.
void Cooldown(W& w, const char* id) { w.SharedPlayer().AddSituationalOffersData({{OfferId(id), 1000}}); }

// Adds a second brain beside the asking one, under an id of its own.
ScenarioFsmEntity& OtherBrain(W& w, EScenarioType type) {
    ScenarioFsmEntity& other = *w.contexts.scenarioFsm().CreateEntity();
    other.AddId(InstanceId(90));
    other.AddScenarioType(type);
    // Both kinds of brain made here are active, so the scenario type alone separates the tutorial
    // row, which is true, from the player bot row, which is false.
    other.isActiveState(true);
    return other;
}

// Completion is read from the statistic named "Quest.Complete." followed by the quest id. Adding
// 0.0 leaves the total at zero and still counts as completed, so a test of total > 0 would be
// wrong.
TEST(ScenarioQuestOfferConditionsTest, EachConditionAnswersItsTable) {
    // Three rows share this blueprint, so only the world differs. The offer may be shown when the
    // controller allows it and it has no cooldown.
    constexpr const char* CanShow = R"("Kind": "CanShowOfferCondition", "_offerId": "Offer.Axe")";
    RunTable({
        {"an active quest", R"("Kind": "QuestActiveCondition", "_quest": "Quest.First")",
         [](W& w) { Quest(w, "Quest.First").isActive(true); }, true},
        {"a quest not active", R"("Kind": "QuestActiveCondition", "_quest": "Quest.First")",
         [](W& w) { Quest(w, "Quest.First"); }, false},
        {"no such quest", R"("Kind": "QuestActiveCondition", "_quest": "Quest.First")", nullptr, false},
        {"completed once, whatever the total", R"("Kind": "QuestCompleteCondition", "_quest": "Quest.First")",
         [](W& w) { w.statistics.IncrementValue("Quest.Complete.Quest.First", 0.0); }, true},
        {"never completed", R"("Kind": "QuestCompleteCondition", "_quest": "Quest.First")",
         [](W& w) { w.statistics.IncrementValue("Quest.Complete.Quest.Other", 1.0); }, false},
        {"the tutorial complete", R"("Kind": "TutorialCompleteCondition")",
         [](W& w) { w.dependencies.Shared->SetTutorialCompleteStatus(true); }, true},
        {"the tutorial under way", R"("Kind": "TutorialCompleteCondition")",
         [](W& w) { w.dependencies.Shared->SetTutorialCompleteStatus(false); }, false},
        {"another tutorial active", R"("Kind": "SituationalTutorialActiveCondition")",
         [](W& w) { OtherBrain(w, EScenarioType::SituationalTutorial); }, true},
        {"only the asking brain active", R"("Kind": "SituationalTutorialActiveCondition")",
         [](W& w) { w.brain.isActiveState(true); }, false},
        {"an active player bot", R"("Kind": "SituationalTutorialActiveCondition")",
         [](W& w) { OtherBrain(w, EScenarioType::PlayerBot); }, false},
        {"the current offer", R"("Kind": "OfferActiveCondition", "_offerId": "Offer.Axe")",
         [](W& w) { Offer(w, "Offer.Axe").isCurrentOffer(true); }, true},
        {"an offer not current", R"("Kind": "OfferActiveCondition", "_offerId": "Offer.Axe")",
         [](W& w) { Offer(w, "Offer.Axe"); }, false},
        {"no such offer", R"("Kind": "OfferActiveCondition", "_offerId": "Offer.Axe")", nullptr, false},
        {"shown this session", R"("Kind": "IsShownInSessionCondition", "_offerId": "Offer.Axe")",
         [](W& w) {
             // The asked offer comes second, so looking at the first entry alone would not pass.
             w.SharedPlayer().AddOncePerSessionSituationalOffers({OfferId("Offer.Saw"), OfferId("Offer.Axe")});
         },
         true},
        {"another shown", R"("Kind": "IsShownInSessionCondition", "_offerId": "Offer.Axe")",
         [](W& w) { w.SharedPlayer().AddOncePerSessionSituationalOffers({OfferId("Offer.Saw")}); }, false},
        {"on cooldown", R"("Kind": "SituationalOfferCooldownCondition", "_offerId": "Offer.Axe")",
         [](W& w) { Cooldown(w, "Offer.Axe"); }, true},
        {"another on cooldown", R"("Kind": "SituationalOfferCooldownCondition", "_offerId": "Offer.Axe")",
         [](W& w) { Cooldown(w, "Offer.Saw"); }, false},
        {"allowed, no cooldown", CanShow, [](W& w) { w.offers.canShow = true; }, true},
        {"allowed, on cooldown", CanShow,
         [](W& w) {
             // The controller agrees here, which leaves the cooldown as the only reason for the
             // refusal.
             w.offers.canShow = true;
             Cooldown(w, "Offer.Axe");
         },
         false},
        {"refused", CanShow, nullptr, false},
    });
}

// An offer is due when the next count would be a multiple of the period. With a period of 3,
// totals 2, 5 and 8 are due because 3, 6 and 9 come next, while a total of 3 is not.
TEST(ScenarioQuestOfferConditionsTest, TheMotorcycleOfferIsDueBeforeEveryNthCount) {
    struct Case {
        std::int32_t every;
        double total;
        bool due;
    };
    // A period of 1 is due at both totals tried. A period of 0 is due as well, so it has to be
    // handled apart from an integer remainder, which is undefined for a zero divisor.
    const Case cases[] = {{3, 0.0, false}, {3, 1.0, false}, {3, 2.0, true}, {3, 3.0, false},
                          {3, 4.0, false}, {3, 5.0, true},  {3, 8.0, true}, {0, 0.0, true},
                          {0, 4.0, true},  {1, 0.0, true},  {1, 7.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("every " + std::to_string(c.every) + " at " + std::to_string(c.total));
        ConditionWorld world;
        // The settings are built from a list of platform rows, and this single row carries the
        // period under test.
        GameSettings::MiscellaneousSettings::PlatformSpecific row;
        row.ShowMotocycleOfferEveryNth = c.every;
        world.miscellaneous = GameSettings::MiscellaneousSettings({row});
        // For a total of 0 the counter is not touched, so those cases cover a statistic that was
        // never written.
        if (c.total > 0.0) world.statistics.IncrementValue("Motorcycle.Counter", c.total);
        EXPECT_EQ(world.Ask(R"({"Kind": "CanShowPeriodicMotorcycleOfferCondition"})"), c.due);
        // The second question goes to the same world, so asking must not advance the counter. With
        // a period of 3 at total 1, a step taken by the first call would make the offer due and
        // break this line.
        EXPECT_EQ(world.Ask(R"({"Kind": "CanShowPeriodicMotorcycleOfferCondition", "_invert": true})"), !c.due);
    }
}

} // namespace
} // namespace ScenarioConditionTests
