#pragma once

#include "ai/fsm/FsmDependencies.h"
#include "ai/npc/entities/NpcContextProvider.h"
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

// Fills the shared dependencies with this scene's contexts and services when the scene container
// makes it. Disposing it clears them only while no newer scene's provider was made, so an old
// scene going away never clears the new scene's references. The Incident and Map providers and
// the window opener are taken when bound and read as null otherwise.
class FsmDependenciesProvider final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    FsmDependenciesProvider(::Contexts& contexts, Npc::NpcContextProvider& npc, ::Shared::SoundContextProvider& sound,
                            Quests::QuestContextProvider& quest, ::Shared::SharedContextProvider& shared,
                            ::Shared::OffersContextProvider& offers, Zelk::Statistics::IStatistics& statistics,
                            Platform::Di::Container& container, FsmDependencies& dependencies);

    void Dispose() override;

    std::int32_t Id() const { return _id; }

private:
    FsmDependencies& _dependencies;
    std::int32_t _id;
};

// The same rule for the ten contexts of the second set.
class FsmContextsProvider final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    FsmContextsProvider(::Contexts& contexts, Npc::NpcContextProvider& npc, ::Shared::SoundContextProvider& sound,
                        Quests::QuestContextProvider& quest, ::Shared::SharedContextProvider& shared,
                        Platform::Di::Container& container, FsmDependencies& dependencies);

    // Clears the four contexts of the scene root, as the game does.
    void Dispose() override;

    std::int32_t Id() const { return _id; }

private:
    FsmDependencies& _dependencies;
    std::int32_t _id;
};

} // namespace Ecs::Fsm
