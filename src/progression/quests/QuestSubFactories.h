#pragma once

#include "ecs/Contexts.h"
#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/keys/EQuestType.h"

#include <vector>

namespace Ecs::Quests {

// One condition entity per condition row of the quest.
class ConditionsQuestSubFactory final : public IQuestSubFactory {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IQuestSubFactory>, ::Contexts&,
                                              IQuestConditionCreateProcessor&>;

    ConditionsQuestSubFactory(::Contexts& contexts, IQuestConditionCreateProcessor& processor);
    ConditionsQuestSubFactory(QuestContext& context, IQuestConditionCreateProcessor& processor)
        : _context(context), _processor(processor) {}

    bool Accepts(QuestEntity&) override { return true; }
    void Build(QuestEntity& quest, const Quest& row) override;

private:
    QuestContext& _context;
    IQuestConditionCreateProcessor& _processor;
};

// Splits the row's rewards into items, currencies and experience.
class RewardsQuestSubFactory final : public IQuestSubFactory {
public:
    using Injection = Platform::Di::Interfaces<IQuestSubFactory>;

    bool Accepts(QuestEntity&) override { return true; }
    void Build(QuestEntity& quest, const Quest& row) override;
};

// Marks radio quests; one that consumes resources gets the hidden step of handing them over.
class RadioQuestSubFactory final : public IQuestSubFactory {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IQuestSubFactory>, ::Contexts&>;

    explicit RadioQuestSubFactory(::Contexts& contexts);
    explicit RadioQuestSubFactory(QuestContext& context) : _context(context) {}

    bool Accepts(QuestEntity& quest) override;
    void Build(QuestEntity& quest, const Quest& row) override;

    static constexpr const char* DonateKey = "Donate";

private:
    QuestContext& _context;
};

// Leaves at most one tracked quest of each kind; complete quests and blueprint entries keep theirs.
class EnsureThatThereOnlyOneTrackedQuestPostFactory final : public IQuestPostFactory {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IQuestPostFactory>, ::Contexts&>;

    explicit EnsureThatThereOnlyOneTrackedQuestPostFactory(::Contexts& contexts);
    explicit EnsureThatThereOnlyOneTrackedQuestPostFactory(QuestContext& context);

    void Build() override;

private:
    Platform::Ecs::Group<QuestEntity>& _group;
    std::vector<EQuestType> _hasAlready;
};

} // namespace Ecs::Quests
