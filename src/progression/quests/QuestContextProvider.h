#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Quest/QuestContext.h"
#include "platform/di/Injection.h"

namespace Ecs::Quests {

// Quests outlive scene loads in the project's Quest context; scene code reaches it through this
// provider, never through its scene's own copy.
class QuestContextProvider : public ::Shared::AContextProvider<QuestContext> {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>, ::Contexts&>;
    explicit QuestContextProvider(::Contexts& contexts) : AContextProvider(contexts.quest()) {}
    explicit QuestContextProvider(QuestContext& context) : AContextProvider(context) {}
};

} // namespace Ecs::Quests
