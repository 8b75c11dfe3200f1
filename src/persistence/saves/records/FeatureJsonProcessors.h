#pragma once

// The load and save processors of the feature records kept as JSON texts and as single 64-bit
// values, and the small processors that keep shared state alive across runs. Project processors
// reach the Shared context directly; those of the gameplay and map scenes reach the project's
// Shared context through its provider.

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"
#include "persistence/saves/records/FeatureJsonSaves.h"
#include "persistence/saves/records/OpenedStateProcessors.h"

#include <cstdint>
#include <vector>

namespace Saves {

// Unix seconds of a double timestamp, truncated toward zero; a value beyond the 64-bit range is
// clamped to it, and a NaN is 0.
std::int64_t WholeSeconds(double timestamp);

// What the gameplay and map scenes' load processors keep.
struct ASceneFeatureLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    ::Shared::SharedContextProvider& _shared;
};

class ASceneFeatureLoadProcessor : public Platform::Di::IInitializable,
                                   protected Platform::Di::Keeps<ASceneFeatureLoadProcessorNeeds> {
public:
    using Keeps::Keeps;

protected:
    SharedContext& Shared() const { return _shared.Context(); }
};

class ASceneFeatureSaveProcessor : public ASaveProcess {
public:
    ASceneFeatureSaveProcessor(ISaveFacade& facade, Zelk::DataService::IDataService& dataService,
                               ::Shared::SharedContextProvider& shared)
        : ASaveProcess(facade), _dataService(dataService), _shared(shared.Context()) {}

protected:
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
};

#define VARNHOLT_FEATURE_LOAD(Name, Base)                                                                              \
    class Name final : public Base {                                                                                   \
    public:                                                                                                            \
        using Injection = FeatureLoadInjection;                                                                        \
        using Base::Base;                                                                                              \
        void Initialize() override;                                                                                    \
    }

#define VARNHOLT_FEATURE_SAVE(Name, Base, OrderValue)                                                                  \
    class Name final : public Base {                                                                                   \
    public:                                                                                                            \
        static constexpr std::int32_t SaveOrder = OrderValue;                                                          \
        using Injection = FeatureSaveInjection;                                                                        \
        using Base::Base;                                                                                              \
        std::int32_t Order() const override { return SaveOrder; }                                                      \
        void Save() override;                                                                                          \
    }

// The advert container's timestamp on the Shared entity named "AdContainer" (gameplay scene).
VARNHOLT_FEATURE_LOAD(AdContainerLoadProcessor, ASceneFeatureLoadProcessor);
VARNHOLT_FEATURE_SAVE(AdContainerSaveProcessor, ASceneFeatureSaveProcessor, 1200000);
// The daily reward: loaded by the project, saved while a location is loaded.
VARNHOLT_FEATURE_LOAD(DailyRewardLoadProcessor, AFeatureLoadProcessor);
VARNHOLT_FEATURE_SAVE(DailyRewardSaveProcessor, ASceneFeatureSaveProcessor, 25);
// The help messages already shown (project).
VARNHOLT_FEATURE_LOAD(HelpMessagesLoadProcessor, AFeatureLoadProcessor);
VARNHOLT_FEATURE_SAVE(HelpMessagesSaveProcessor, AFeatureSaveProcessor, 20);
// The tutorials' progress, one Shared entity per tutorial (project).
VARNHOLT_FEATURE_LOAD(TutorialLoaderProcessor, AFeatureLoadProcessor);
VARNHOLT_FEATURE_SAVE(TutorialSaveProcessor, AFeatureSaveProcessor, 1000);
// "FreeContainerSave": when the free container can be claimed again. Loaded once by the project
// (an entity made earlier in the run is kept, and a missing key is 0: a new player may claim at
// once), saved by the gameplay and map scenes.
VARNHOLT_FEATURE_LOAD(FreeContainerLoadProcessor, AFeatureLoadProcessor);
VARNHOLT_FEATURE_SAVE(FreeContainerSaveProcessor, ASceneFeatureSaveProcessor, 100000);
// "FreeRevive": until when the advert revive stays locked.
VARNHOLT_FEATURE_LOAD(FreeReviveLoadProcessor, AFeatureLoadProcessor);
VARNHOLT_FEATURE_SAVE(FreeReviveSaveProcessor, ASceneFeatureSaveProcessor, 25);
// "FreeReviveBuffCooldown": when the free-revive buff's cooldown ends; 0 is no cooldown.
VARNHOLT_FEATURE_LOAD(FreeReviveBuffLoadProcessor, ASceneFeatureLoadProcessor);
VARNHOLT_FEATURE_SAVE(FreeReviveBuffSaveProcessor, ASceneFeatureSaveProcessor, 25);

#undef VARNHOLT_FEATURE_LOAD
#undef VARNHOLT_FEATURE_SAVE

// The single values' keys and the names of the Shared entities that hold them.
namespace SingleValueKeys {
inline constexpr const char* FreeContainer = "FreeContainerSave";
inline constexpr const char* FreeRevive = "FreeRevive";
inline constexpr const char* FreeReviveBuffCooldown = "FreeReviveBuffCooldown";
} // namespace SingleValueKeys

// The VIP show has a record but keeps nothing yet: both steps do nothing.
class VipShowLoadProcessor final : public Platform::Di::IInitializable {
public:
    using Injection = FeatureLoadInjection;
    void Initialize() override {}
};

class VipShowSaveProcessor final : public ASaveProcess {
public:
    static constexpr std::int32_t SaveOrder = 25;
    using Injection = FeatureSaveInjection;
    using ASaveProcess::ASaveProcess;
    std::int32_t Order() const override { return SaveOrder; }
    void Save() override {}
};

// Makes the Shared entity the store's subscriptions fill: no subscriptions, no extra buildings.
class SubscriptionProcessor final : public AFeatureLoadProcessor {
public:
    using Injection = FeatureLoadInjection;
    using AFeatureLoadProcessor::AFeatureLoadProcessor;
    void Initialize() override;
};

// Gathers the advert container's timestamp changes; it has nothing to do with them yet.
class AdContainerSaveSystem final : public Ecs::AReactiveSystem<SharedEntity> {
public:
    explicit AdContainerSaveSystem(::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& /*entities*/) override {}
};

} // namespace Saves
