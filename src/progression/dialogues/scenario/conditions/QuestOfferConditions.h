#pragma once

// The scenario conditions on quests, the tutorial and the situational offers.

#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "progression/dialogues/scenario/conditions/ScenarioConditionBase.h"
#include "progression/quests/keys/QuestId.h"

#include <string>

namespace Ecs::Scenario {

// The quest exists and is active; a quest that is not there fails.
class QuestActiveCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    Quests::QuestId Quest;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// The quest was completed at least once, as the statistics count it.
class QuestCompleteCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    Quests::QuestId Quest;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

class TutorialCompleteCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// A situational tutorial other than the asking brain is in its active phase.
class SituationalTutorialActiveCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// The base of the conditions on one offer.
class AOfferCondition : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    TradeImplementation::Assets::OfferId OfferId;

protected:
    // The offer waits out its cooldown.
    bool OnCooldown() const;
};

// The offer is the current one; an offer that is not there fails.
class OfferActiveCondition final : public AOfferCondition {
public:
    using AOfferCondition::AOfferCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// The offer was shown in this session already.
class IsShownInSessionCondition final : public AOfferCondition {
public:
    using AOfferCondition::AOfferCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

class SituationalOfferCooldownCondition final : public AOfferCondition {
public:
    using AOfferCondition::AOfferCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// The offer controller allows the offer and it is not on cooldown.
class CanShowOfferCondition final : public AOfferCondition {
public:
    using AOfferCondition::AOfferCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// The motorcycle offer is due: the check before every N-th count of the counter.
class CanShowPeriodicMotorcycleOfferCondition final : public AInvertibleScenarioCondition {
public:
    static constexpr const char* Key = "Motorcycle.Counter";
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

} // namespace Ecs::Scenario
