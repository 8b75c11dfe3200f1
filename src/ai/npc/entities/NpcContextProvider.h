#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Npc/NpcContext.h"
#include "platform/di/Injection.h"

namespace Ecs::Npc {

// The named characters' records live in the project's Npc context for the whole run; every
// feature reaches them through this provider, never through its scene's own (empty) copy.
class NpcContextProvider : public ::Shared::AContextProvider<NpcContext> {
public:
    explicit NpcContextProvider(::Contexts& contexts) : AContextProvider(contexts.npc()) {}
};

} // namespace Ecs::Npc
