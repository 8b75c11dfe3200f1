#pragma once

#include "ai/fsm/FsmDependencies.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "economy/offers/keys/IOfferController.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cstdint>

namespace Ecs::Fsm {

// What FsmDependenciesProvider keeps.
struct FsmDependenciesProviderNeeds {
    ::Contexts& _contexts;
    Npc::NpcContextProvider& _npc;
    ::Shared::SoundContextProvider& _sound;
    Quests::QuestContextProvider& _quest;
    ::Shared::SharedContextProvider& _shared;
    ::Shared::OffersContextProvider& _offers;
    Zelk::Statistics::IStatistics& _statistics;
    Offers::IOfferController& _offerController;
    Trade::IInventory& _inventory;
    Platform::Di::Container& _container;
    FsmDependencies& _dependencies;
};

// Fills the shared dependencies with this scene's contexts and services when the scene container
// makes it. Disposing it clears them only while no newer scene's provider was made, so an old
// scene going away never clears the new scene's references. The Incident and Map providers and
// the window opener are taken when bound and read as null otherwise.
class FsmDependenciesProvider final : public Platform::Di::IDisposable,
                                      private Platform::Di::Keeps<FsmDependenciesProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit FsmDependenciesProvider(const FsmDependenciesProviderNeeds& needs);

    void Dispose() override;

    std::int32_t Id() const { return _id; }

private:
    std::int32_t _id;
};

// What FsmContextsProvider keeps.
struct FsmContextsProviderNeeds {
    ::Contexts& _contexts;
    Npc::NpcContextProvider& _npc;
    ::Shared::SoundContextProvider& _sound;
    Quests::QuestContextProvider& _quest;
    ::Shared::SharedContextProvider& _shared;
    Platform::Di::Container& _container;
    FsmDependencies& _dependencies;
};

// The same rule for the ten contexts of the second set.
class FsmContextsProvider final : public Platform::Di::IDisposable,
                                  private Platform::Di::Keeps<FsmContextsProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit FsmContextsProvider(const FsmContextsProviderNeeds& needs);

    // Clears the four contexts of the scene root, as the game does.
    void Dispose() override;

    std::int32_t Id() const { return _id; }

private:
    std::int32_t _id;
};

} // namespace Ecs::Fsm
