#pragma once

// The base's attack mode: while mutants attack, the structures they may wreck, the characters the
// player could act on and the building button are out of play, and the dog joins the fight.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"

#include <unordered_set>
#include <vector>

namespace Ecs::Npc {
class NpcContextProvider;
}
namespace Ui::Hud {
class OrganizerHudPanelPresenter;
}
class NpcContext;

namespace Ui::MutantAttack {

class IMutantAttackToggle {
public:
    virtual ~IMutantAttackToggle() = default;
    virtual void Toggle(bool isUnderAttack) = 0;
};

// What MutantAttackToggle keeps.
struct MutantAttackToggleNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    GameContext& _game;
    Ui::Hud::OrganizerHudPanelPresenter& _organizer;
};

class MutantAttackToggle final : public IMutantAttackToggle, private Platform::Di::Keeps<MutantAttackToggleNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMutantAttackToggle>;

    MutantAttackToggle(const MutantAttackToggleNeeds& needs, Ecs::Npc::NpcContextProvider& npc);

    // Structures, then the characters behind the player's actions, then the HUD, then the dog.
    void Toggle(bool isUnderAttack) override;

private:
    void ToggleStructures(bool isUnderAttack);
    void ToggleGameActions(bool isUnderAttack);
    void ToggleInterface(bool isUnderAttack);
    void TogglePet(bool isUnderAttack);

    NpcContext& _npc;
    // Reused between calls, empty in between.
    std::vector<StructureEntity*> _snapshot;
    std::unordered_set<int> _handled;
};

} // namespace Ui::MutantAttack
