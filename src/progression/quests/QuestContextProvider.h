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
    explicit QuestContextProvider(::Contexts& contexts) : AContextProvider(contexts.quest()) {}
    // For code that holds the project's context already, such as a test's.
    QuestContextProvider(Platform::Di::ByHand, QuestContext& context) : AContextProvider(context) {}
};

} // namespace Ecs::Quests
