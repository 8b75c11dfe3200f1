/*
 * Answers questions about quests, the tutorial and offers by looking them up anew in the scene's
 * contexts at each test, keeping no result. A Test gives the plain answer and the inherited Check
 * flips it when Invert is set, so a quest, offer or player that is not there fails normally but
 * passes an inverted condition. A required context that is null throws instead.
 */
#include "progression/dialogues/scenario/conditions/QuestOfferConditions.h"

#include "economy/offers/keys/IOfferController.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/ecs/EntityIndex.h"
#include "services/settings/GameSettings.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Scenario {

bool QuestActiveCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const QuestEntity* quest = GetEntityWithQuestId(Required(Dependencies().Quest, "Quest"), Quest);
    return quest != nullptr && quest->isActive();
}

bool QuestCompleteCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    // The key is the quest's text after a fixed prefix. A quest never counted gives an entry of
    // zeros, hence false.
    return Statistic("Quest.Complete." + Quest.ToString()).Count > 0;
}

bool TutorialCompleteCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    SharedContext& shared = Required(Dependencies().Shared, "Shared");
    return shared.hasTutorialCompleteStatus() && shared.tutorialCompleteStatus().Complete;
}

bool SituationalTutorialActiveCondition::Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) const {
    for (ScenarioFsmEntity* other : GetEntitiesWithScenarioType(Required(Dependencies().ScenarioFsm, "ScenarioFsm"),
                                                                EScenarioType::SituationalTutorial)) {
        // The asking brain is skipped, so a situational tutorial can wait for the others without
        // blocking itself.
        if (other != &brain && other->isActiveState()) return true;
    }
    return false;
}

bool AOfferCondition::OnCooldown() const {
    const SharedEntity* player = Required(Dependencies().Shared, "Shared").playerEntity();
    if (player == nullptr || !player->hasSituationalOffersData()) return false;
    const auto& list = player->situationalOffersData().List;
    // Being in the list is the whole test. No time is compared, so the cooldown lasts as long as
    // the entry stays there.
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.OfferId == OfferId; });
}

bool OfferActiveCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const OffersEntity* offer = GetEntityWithOfferId(Required(Dependencies().Offers, "Offers"), OfferId);
    return offer != nullptr && offer->isCurrentOffer();
}

bool IsShownInSessionCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const SharedEntity* player = Required(Dependencies().Shared, "Shared").playerEntity();
    if (player == nullptr || !player->hasOncePerSessionSituationalOffers()) return false;
    const auto& list = player->oncePerSessionSituationalOffers().List;
    return std::find(list.begin(), list.end(), OfferId) != list.end();
}

bool SituationalOfferCooldownCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const { return OnCooldown(); }

bool CanShowOfferCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    return Required(Dependencies().OfferController, "offer controller").CanShowOffer(OfferId) && !OnCooldown();
}

bool CanShowPeriodicMotorcycleOfferCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const auto every =
        static_cast<double>(Dependencies().Resolve<GameSettings::MiscellaneousSettings>().ShowMotocycleOfferEveryNth());
    // Adding 1 tests the coming count, not the last one: with every = 3, a total of 2 gives
    // fmod(3, 3) = 0 and passes, while 0 and 1 fail.
    return std::fmod(Statistic(Key).Total + 1.0, every) == 0.0;
}

} // namespace Ecs::Scenario
