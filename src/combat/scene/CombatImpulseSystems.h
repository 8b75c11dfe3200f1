#pragma once

// What a blow does beyond its damage: the creature hit is pushed along the blow, and the player's
// shots shake the camera.

#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "items/configuration/weapons/ImpulseDatabase.h"
#include "platform/camera/CameraImpulses.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ecs::Combat {

// What ReceiveAttackMomentumCombatSystem keeps.
struct ReceiveAttackMomentumCombatSystemNeeds {
    CombatContext& _combat;
    GameContext& _game;
};

// A Target hit turns the creature's momentum to the heading of the blow, at a quarter power.
class ReceiveAttackMomentumCombatSystem final : public ::Ecs::AReactiveSystem<CombatEntity>,
                                                private Platform::Di::Keeps<ReceiveAttackMomentumCombatSystemNeeds> {
public:
    static constexpr float Power = 0.25f;

    explicit ReceiveAttackMomentumCombatSystem(const ReceiveAttackMomentumCombatSystemNeeds& needs);

protected:
    bool Filter(CombatEntity* entity) override;
    void React(std::vector<CombatEntity*>& entities) override;
};

// What ReceiveCameraImpulsePlayerEventCombatSystem keeps.
struct ReceiveCameraImpulsePlayerEventCombatSystemNeeds {
    CombatContext& _combat;
    const ::Storekeeper::Weapons::ImpulseDatabase& _database;
    Platform::Cameras::CameraImpulses& _impulses;
};

// Each camera impulse of the player's: its table entry's shake at its position, downward. The
// table's entries join the camera rig's definitions the first time a scene needs them; an id the
// table does not know shakes nothing, silently.
class ReceiveCameraImpulsePlayerEventCombatSystem final
    : public ::Ecs::AReactiveSystem<CombatEntity>,
      private Platform::Di::Keeps<ReceiveCameraImpulsePlayerEventCombatSystemNeeds> {
public:
    explicit ReceiveCameraImpulsePlayerEventCombatSystem(const ReceiveCameraImpulsePlayerEventCombatSystemNeeds& needs);

protected:
    bool Filter(CombatEntity* entity) override;
    void React(std::vector<CombatEntity*>& entities) override;
};

} // namespace Ecs::Combat
