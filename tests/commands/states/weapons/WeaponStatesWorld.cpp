// The weapon and attack states' world, wired once for the weapon states tests: the contexts, the
// stand-ins and the states bound over them. The stand-ins and the makers are in
// WeaponStatesStandIns.cpp.

#include "WeaponStatesWorld.h"

#include "ai/npc/NpcDatabase.h"
#include "combat/weapons/WeaponSettings.h"
#include "commands/states/weapons/AttackStates.h"
#include "commands/states/weapons/WeaponHandlingStates.h"
#include "ecs/Contexts.h"
#include "platform/engine/Time.h"
#include "ui/hud/ActionHudPanelPresenter.h"

namespace WeaponStatesTests {

struct WeaponStatesWorld::Impl {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    ItemsContext& items = contexts.items();
    CommandContext& commands = contexts.command();
    ActionsContext& actions = contexts.actions();
    StorekeeperContext& containers = contexts.storekeeper();
    Platform::Engine::EngineTime time;
    Switches switches;
    Equipment equipment;
    Goods goods;
    Sets sets;
    WeaponRows weaponRows;
    ToolList toolList;
    Stacks stacks;
    // Takes the container and item contexts and the stacks, so it has to stay below all three.
    Ecs::Handlers::ToolFinder finder{{containers, items, stacks}};
    Ui::Controls::SwitchWeaponSettings settings;
    Ui::Hud::ActionHudPanelPresenter hud;
    Ecs::Npc::NpcDatabase npcs = Npcs();

    AttackHumanState attack{game, time};
    AttackStandUpHumanState standUp;
    CheckWeaponHumanState checkWeapon{items};
    CheckAttackHumanState checkAttack{game};
    CheckChangeWeaponHumanState checkChange;
    SelectWeaponHumanState selectWeapon{equipment, switches, game};
    ChangeWeaponHumanState changeWeapon{switches, time};
    WeaponReloadHumanState reload{items, umpire, goods, hud, time};
    VisualArmHumanState arm{switches, time};
    VisualDisarmHumanState disarm{weaponRows, sets, settings, actions, toolList, finder, switches, time};
    SwitchTargetHumanState switchTarget;
    SwitchCrouchHumanState switchCrouch;
    ResetNpcExecutableHumanState resetExecutable{npcs, umpire};
};

// The references bind to members on the heap, which stay where they are for the life of the world.
// _impl is initialised first because the class declares it before the references, not because it
// leads this list.
WeaponStatesWorld::WeaponStatesWorld()
    : _impl(std::make_unique<Impl>()), contexts(_impl->contexts), game(_impl->game), umpire(_impl->umpire),
      items(_impl->items), commands(_impl->commands), actions(_impl->actions), containers(_impl->containers),
      time(_impl->time), switches(_impl->switches), equipment(_impl->equipment), goods(_impl->goods), sets(_impl->sets),
      weaponRows(_impl->weaponRows), toolList(_impl->toolList), stacks(_impl->stacks), finder(_impl->finder),
      settings(_impl->settings), hud(_impl->hud), npcs(_impl->npcs), attack(_impl->attack), standUp(_impl->standUp),
      checkWeapon(_impl->checkWeapon), checkAttack(_impl->checkAttack), checkChange(_impl->checkChange),
      selectWeapon(_impl->selectWeapon), changeWeapon(_impl->changeWeapon), reload(_impl->reload), arm(_impl->arm),
      disarm(_impl->disarm), switchTarget(_impl->switchTarget), switchCrouch(_impl->switchCrouch),
      resetExecutable(_impl->resetExecutable) {
    // Each test starts at 100 real seconds, so a start time left at zero reads as 100 seconds ago,
    // not as now.
    time.SetRealtimeSinceStartup(100.0);
}

// Defined here because deleting through the unique_ptr needs the complete Impl, which the header
// only declares.
WeaponStatesWorld::~WeaponStatesWorld() = default;

} // namespace WeaponStatesTests
