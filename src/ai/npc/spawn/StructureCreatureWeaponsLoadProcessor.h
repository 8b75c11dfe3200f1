#pragma once

// The structure creatures of a location loaded from its record: the plan makes their bodies again
// at link and the record keeps no weapon in their hands, so they are armed as on a first visit.

#include "ai/npc/builders/NpcWeaponBuilders.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"

namespace Ecs::Npc {

// Without it a turret whose location was saved stood unarmed after the next start. It keeps what
// the first visit's processor keeps, and arms as that one does.
class StructureCreatureWeaponsLoadProcessor final
    : public ::Saves::ILocationLoadProcessor,
      private Platform::Di::Keeps<NpcCreateDefaultWeaponByStructureProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Saves::ILocationLoadProcessor>;

    explicit StructureCreatureWeaponsLoadProcessor(const NpcCreateDefaultWeaponByStructureProcessorNeeds& needs)
        : Keeps(needs), _arm(needs) {}

    void Load(const ::Saves::LocationSave& save) override;

private:
    NpcCreateDefaultWeaponByStructureProcessor _arm;
};

} // namespace Ecs::Npc
