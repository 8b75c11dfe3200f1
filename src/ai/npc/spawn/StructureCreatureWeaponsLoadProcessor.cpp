/*
 * Answers a location load by running the wrapped weapon builder once, leaving the record unread.
 */
#include "ai/npc/spawn/StructureCreatureWeaponsLoadProcessor.h"

namespace Ecs::Npc {

void StructureCreatureWeaponsLoadProcessor::Load(const ::Saves::LocationSave&) { _arm.Build(); }

} // namespace Ecs::Npc
