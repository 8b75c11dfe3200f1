#pragma once

// The providers through which scene code reaches the project-level instances of the contexts the
// project container holds. Shared and Storage are in ecs/ContextProviders.h.

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "platform/di/Injection.h"

class IncidentContext;
class LootboxContext;
class MapContext;
class OffersContext;
class RaidContext;
class SceneContext;
class SoundContext;
class TutorialContext;

namespace Shared {

template <typename TContext, TContext& (::Contexts::*Accessor)() const>
class AProjectContextProvider : public AContextProvider<TContext> {
public:
    explicit AProjectContextProvider(::Contexts& contexts) : AContextProvider<TContext>((contexts.*Accessor)()) {}
    // For code that holds the project's context already, such as a test's.
    AProjectContextProvider(Platform::Di::ByHand, TContext& context) : AContextProvider<TContext>(context) {}
};

class SoundContextProvider : public AProjectContextProvider<SoundContext, &::Contexts::sound> {
public:
    using AProjectContextProvider::AProjectContextProvider;
};
class OffersContextProvider : public AProjectContextProvider<OffersContext, &::Contexts::offers> {
public:
    using AProjectContextProvider::AProjectContextProvider;
};
class TutorialContextProvider : public AProjectContextProvider<TutorialContext, &::Contexts::tutorial> {
public:
    using AProjectContextProvider::AProjectContextProvider;
};
class LootboxContextProvider : public AProjectContextProvider<LootboxContext, &::Contexts::lootbox> {
public:
    using AProjectContextProvider::AProjectContextProvider;
};
class RaidContextProvider : public AProjectContextProvider<RaidContext, &::Contexts::raid> {
public:
    using AProjectContextProvider::AProjectContextProvider;
};
// No installer binds the incident one yet; its users read it as absent until one does.
class IncidentContextProvider : public AProjectContextProvider<IncidentContext, &::Contexts::incident> {
public:
    using AProjectContextProvider::AProjectContextProvider;
};
// The project container's Map context, one entity per location for the whole run.
class MapContextProvider : public AProjectContextProvider<MapContext, &::Contexts::map> {
public:
    using AProjectContextProvider::AProjectContextProvider;
};
class SceneContextProvider : public AProjectContextProvider<SceneContext, &::Contexts::scene> {
public:
    using AProjectContextProvider::AProjectContextProvider;
};

} // namespace Shared
