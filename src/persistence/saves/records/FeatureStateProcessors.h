#pragma once

// The save processor of the play-time rewards and the load and save processors of the tutorial
// progress, the blueprint levels and the motorcycle. Each load runs once when the project container
// starts; an absent record gives the feature's starting state.

#include "economy/store/keys/IInventory.h"
#include "persistence/saves/records/OpenedStateProcessors.h"
#include "platform/di/Injection.h"

namespace Ecs::Duderos::Tutorial {
class TutorialStepsData;
}

namespace Saves {

// The play-time rewards' load reads their table, so it lives with them (economy/offers/rewards).
class PlayTimeRewardsSaveProcessor final : public AFeatureSaveProcessor {
public:
    using Injection = FeatureSaveInjection;
    using AFeatureSaveProcessor::AFeatureSaveProcessor;
    std::int32_t Order() const override { return 1000; }
    // Writes nothing while there are no rewards.
    void Save() override;
};

// What TutorialProgressLoadProcessor keeps.
struct TutorialProgressLoadProcessorNeeds {
    const Ecs::Duderos::Tutorial::TutorialStepsData& _steps;
};

// Without a record the tutorial is incomplete in every tracked location.
class TutorialProgressLoadProcessor final : public AFeatureLoadProcessor,
                                            private Platform::Di::Keeps<TutorialProgressLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    TutorialProgressLoadProcessor(const TutorialProgressLoadProcessorNeeds& needs,
                                  Zelk::DataService::IDataService& dataService, SharedContext& shared)
        : AFeatureLoadProcessor(dataService, shared), Keeps<TutorialProgressLoadProcessorNeeds>(needs) {}
    void Initialize() override;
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

// What MotorcycleLoadProcessor keeps.
struct MotorcycleLoadProcessorNeeds {
    const Trade::IInventory& _inventory;
};

// The motorcycle is owned when the trade inventory holds the trade item "Motorcycle"; its items
// load whether or not it is owned. The inventory has read its record by then: it loads with the
// save file, before the project's services initialize.
class MotorcycleLoadProcessor final : public AFeatureLoadProcessor,
                                      private Platform::Di::Keeps<MotorcycleLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    MotorcycleLoadProcessor(const MotorcycleLoadProcessorNeeds& needs, Zelk::DataService::IDataService& dataService,
                            SharedContext& shared)
        : AFeatureLoadProcessor(dataService, shared), Keeps<MotorcycleLoadProcessorNeeds>(needs) {}
    void Initialize() override;
};

class MotorcycleSaveProcessor final : public AFeatureSaveProcessor {
public:
    using Injection = FeatureSaveInjection;
    using AFeatureSaveProcessor::AFeatureSaveProcessor;
    std::int32_t Order() const override { return 1000; }
    void Save() override;
};

} // namespace Saves
