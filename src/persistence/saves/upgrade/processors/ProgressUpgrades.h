#pragma once

// The upgrades of the player's progress: retired quests and tutorial ids, the counters later
// versions read, and the City tutorial put back before its first quest.

#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/di/Injection.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Shared {
class SharedContextProvider;
}

namespace Zelk::Statistics {
class IStatistics;
}

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ecs::Quests {
class IQuestFactory;
class QuestContextProvider;
} // namespace Ecs::Quests

namespace Ecs::Upgrade {

// What AddRaidQuestAfterUpdate keeps.
struct AddRaidQuestAfterUpdateNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    Quests::QuestContextProvider& _quests;
    Quests::IQuestFactory& _factory;
};

// Below 1.3.0: a player who completed "Quest.15" gets the raid quest "Quest.15.1" unless it exists.
class AddRaidQuestAfterUpdate final : public IUpgradeVersionProcessor,
                                      private Platform::Di::Keeps<AddRaidQuestAfterUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 11000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 3, 0};
};

// What FixTutorialQuestsAfterUpdate and StartGameStatisticsUpdate keep.
struct StatisticsUpdateNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Below 1.4.0: the City tutorial's quests count as completed once more, as the new tutorial counts them.
class FixTutorialQuestsAfterUpdate final : public IUpgradeVersionProcessor,
                                           private Platform::Di::Keeps<StatisticsUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 12000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 4, 0};
};

// At every update: one more start of the game is counted.
class StartGameStatisticsUpdate final : public IUpgradeVersionProcessor,
                                        private Platform::Di::Keeps<StatisticsUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100000; }
    void Upgrade(const Version& previous, const Version& current) override;
};

// What FixQuestsUpdate and FixQuests156Update keep.
struct FixQuestsNeeds {
    Quests::QuestContextProvider& _quests;
    Quests::IQuestFactory& _factory;
};

// Destroys every retired quest of the table and starts each replacement once, in the order first met.
void ReplaceRetiredQuests(const FixQuestsNeeds& needs,
                          const std::vector<std::pair<std::string_view, std::string_view>>& table);

// Below 1.4.0: the retired quests of the first chapters give way to their replacements.
class FixQuestsUpdate final : public IUpgradeVersionProcessor, private Platform::Di::Keeps<FixQuestsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 4, 0};
};

// Below 1.5.6: the retired quests of the raid chapter give way to "Quest.13.1".
class FixQuests156Update final : public IUpgradeVersionProcessor, private Platform::Di::Keeps<FixQuestsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 5, 6};
};

// What FixStartQuestUpdate keeps.
struct FixStartQuestUpdateNeeds {
    Quests::QuestContextProvider& _quests;
    ::Shared::SharedContextProvider& _shared;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Below 1.5.1: a City tutorial stuck past its first quest (steps 7 to 999) goes back to creating
// it. Its old first quest is destroyed and the step is set 4 frames later, when the clean-up has
// removed the quest; the tutorial is looked up again then, so one gone meanwhile is left alone.
class FixStartQuestUpdate final : public IUpgradeVersionProcessor,
                                  private Platform::Di::Keeps<FixStartQuestUpdateNeeds> {
public:
    static constexpr int FramesToWait = 4;

    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Platform::Tasks::Task<> ResetAfterFrames();
    void Reset();

    Version _version{1, 5, 1};
    // Cancels a wait still running when the processor goes with its container.
    Platform::Tasks::CancellationSource _lifetime;
};

// What FixTutorialUpdate keeps.
struct FixTutorialUpdateNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// Below 1.1.0: the tutorials take the names of their locations' new ids; an entity already
// bearing a new name gives it up and is destroyed.
class FixTutorialUpdate final : public IUpgradeVersionProcessor, private Platform::Di::Keeps<FixTutorialUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100100; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 1, 0};
};

} // namespace Ecs::Upgrade
