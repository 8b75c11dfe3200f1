#pragma once

// The load and save processors of the play-time rewards, the tutorial progress, the blueprint
// levels and the motorcycle. Each load runs once when the project container starts; an absent
// record gives the feature's starting state.

#include "economy/store/keys/IInventory.h"
#include "persistence/saves/records/OpenedStateProcessors.h"

namespace Ui::PlayTimeReward {
class PlayTimeRewardsDatabase;
}
namespace Ecs::Duderos::Tutorial {
class TutorialStepsData;
}

namespace Saves {

// Without a record the rewards are the table's first list, none received yet.
class PlayTimeRewardsLoadProcessor final : public AFeatureLoadProcessor {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    PlayTimeRewardsLoadProcessor(Zelk::DataService::IDataService& dataService, SharedContext& shared,
                                 const Ui::PlayTimeReward::PlayTimeRewardsDatabase& rewards)
        : AFeatureLoadProcessor(dataService, shared), _rewards(rewards) {}
    // Throws when there is no record and the table has no list to start from.
    void Initialize() override;

private:
    const Ui::PlayTimeReward::PlayTimeRewardsDatabase& _rewards;
};

class PlayTimeRewardsSaveProcessor final : public AFeatureSaveProcessor {
public:
    using Injection = FeatureSaveInjection;
    using AFeatureSaveProcessor::AFeatureSaveProcessor;
    std::int32_t Order() const override { return 1000; }
    // Writes nothing while there are no rewards.
    void Save() override;
};

// Without a record the tutorial is incomplete in every tracked location.
class TutorialProgressLoadProcessor final : public AFeatureLoadProcessor {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    TutorialProgressLoadProcessor(Zelk::DataService::IDataService& dataService, SharedContext& shared,
                                  const Ecs::Duderos::Tutorial::TutorialStepsData& steps)
        : AFeatureLoadProcessor(dataService, shared), _steps(steps) {}
    void Initialize() override;

private:
    const Ecs::Duderos::Tutorial::TutorialStepsData& _steps;
};

class TutorialProgressSaveProcessor final : public AFeatureSaveProcessor {
public:
    using Injection = FeatureSaveInjection;
    using AFeatureSaveProcessor::AFeatureSaveProcessor;
    std::int32_t Order() const override { return 25; }
    void Save() override;
};

// Puts the levels on the player, so it runs after the player loader; throws when there is no player.
class BlueprintLevelLoadProcessor final : public AFeatureLoadProcessor {
public:
    using Injection = FeatureLoadInjection;
    using AFeatureLoadProcessor::AFeatureLoadProcessor;
    void Initialize() override;
};

class BlueprintLevelSaveProcessor final : public AFeatureSaveProcessor {
public:
    using Injection = FeatureSaveInjection;
    using AFeatureSaveProcessor::AFeatureSaveProcessor;
    std::int32_t Order() const override { return 102000; }
    void Save() override;
};

// The motorcycle is owned when the trade inventory holds the trade item "Motorcycle"; its items
// load whether or not it is owned. The inventory has read its record by then: it loads with the
// save file, before the project's services initialize.
class MotorcycleLoadProcessor final : public AFeatureLoadProcessor {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    MotorcycleLoadProcessor(Zelk::DataService::IDataService& dataService, SharedContext& shared,
                            const Trade::IInventory& inventory)
        : AFeatureLoadProcessor(dataService, shared), _inventory(inventory) {}
    void Initialize() override;

private:
    const Trade::IInventory& _inventory;
};

class MotorcycleSaveProcessor final : public AFeatureSaveProcessor {
public:
    using Injection = FeatureSaveInjection;
    using AFeatureSaveProcessor::AFeatureSaveProcessor;
    std::int32_t Order() const override { return 1000; }
    void Save() override;
};

} // namespace Saves
