#pragma once

#include "ecs/Contexts.h"
#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/keys/EQuestType.h"

#include <vector>

namespace Ecs::Quests {

// What ConditionsQuestSubFactory keeps.
struct ConditionsQuestSubFactoryNeeds {
    QuestContext& _context;
    IQuestConditionCreateProcessor& _processor;
};

// One condition entity per condition row of the quest.
class ConditionsQuestSubFactory final : public IQuestSubFactory,
                                        private Platform::Di::Keeps<ConditionsQuestSubFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IQuestSubFactory>;
    using Keeps::Keeps;

    bool Accepts(QuestEntity&) override { return true; }
    void Build(QuestEntity& quest, const Quest& row) override;
};

// Splits the row's rewards into items, currencies and experience.
class RewardsQuestSubFactory final : public IQuestSubFactory {
public:
    using Injection = Platform::Di::Interfaces<IQuestSubFactory>;

    bool Accepts(QuestEntity&) override { return true; }
    void Build(QuestEntity& quest, const Quest& row) override;
};

// What RadioQuestSubFactory keeps.
struct RadioQuestSubFactoryNeeds {
    QuestContext& _context;
};

// Marks radio quests; one that consumes resources gets the hidden step of handing them over.
class RadioQuestSubFactory final : public IQuestSubFactory, private Platform::Di::Keeps<RadioQuestSubFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IQuestSubFactory>;
    using Keeps::Keeps;

    bool Accepts(QuestEntity& quest) override;
    void Build(QuestEntity& quest, const Quest& row) override;

    static constexpr const char* DonateKey = "Donate";
};

// Leaves at most one tracked quest of each kind; complete quests and blueprint entries keep theirs.
class EnsureThatThereOnlyOneTrackedQuestPostFactory final : public IQuestPostFactory {
public:
    using Injection = Platform::Di::Interfaces<IQuestPostFactory>;

    explicit EnsureThatThereOnlyOneTrackedQuestPostFactory(QuestContext& context);

    void Build() override;

private:
    Platform::Ecs::Group<QuestEntity>& _group;
    std::vector<EQuestType> _hasAlready;
};

} // namespace Ecs::Quests
