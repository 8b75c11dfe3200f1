#pragma once

#include "commands/keys/Ecs/Humans/IAnimationStateListener.h"
#include "commands/keys/Ecs/Humans/IStateListener.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

namespace Platform {
class IRandom;
}

namespace Ecs {
class IClock;
}

namespace Ecs::Combat {
class AttackHelper;
}

namespace Ecs::Games::Weapons {
class IWeaponAnimations;
}

namespace Ecs::Humans {
class IPauseCalculator;
}

namespace Ui::Hud {
class PlayerGoToExitPresenter;
}

namespace Ecs::Handlers {

class IUnlockToolsIdProvider;
class ToolFinder;

// What AttackWithMagazineListener keeps.
struct AttackWithMagazineListenerNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
    ItemsContext& _items;
    CommandContext& _commands;
    Combat::AttackHelper& _attacks;
    Games::Weapons::IWeaponAnimations& _animations;
    Platform::IRandom& _random;
    IClock& _clock;
};

// The Attack command's effects: a shot of the weapon's ammunition and an attack clip, or the
// player's finisher from behind; an auto-attacking agent attacks again each time its clip ends and
// its cooldown is over.
class AttackWithMagazineListener final : public Humans::IStateListener,
                                         private Platform::Di::Keeps<AttackWithMagazineListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Humans::IStateListener>;

    static constexpr float FailurePause = 0.1f;
    static constexpr float AttackPauseExtra = 0.05f;
    static constexpr float BehindDistance = 1.18f;
    static constexpr float SpeechDuration = 2.0f;
    static constexpr float DeadHealth = 0.01f;

    using Keeps::Keeps;

    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command, bool success) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command, bool complete) override;

private:
    // The weapon in hand can strike: present, unbroken and, when it takes ammunition, loaded. A
    // failing weapon makes the agent say why.
    bool PassesWeaponTest(GameEntity& agent, const ItemsEntity* weapon);
    bool IsAlive(const GameEntity& target) const;
    // False, with a logged error, when the agent's animation set has no attack clip.
    bool NormalAttack(GameEntity& agent, ItemsEntity& weapon);
    static void UseShot(ItemsEntity& weapon);
    void Finisher(GameEntity& agent, GameEntity& target);
    static void PlaceBehind(GameEntity& agent, const GameEntity& target);
    void Fail(GameEntity& agent, CommandEntity& command);
    ItemsEntity* WeaponOf(const GameEntity& agent) const;
};

// What the three long-animation listeners of work on a structure share: marking the work started
// and ended on the structure the command's action belongs to, and the work pause.
class AStructureWorkListener : public Humans::IAnimationStateListener {
public:
    bool UntilComplete(GameEntity& agent, CommandEntity& command, bool complete, double progress) override;

protected:
    AStructureWorkListener(ActionsContext& actions, StructureContext& structures, Humans::IPauseCalculator& pause)
        : _actions(actions), _structures(structures), _pause(pause) {}

    ActionsEntity* ActionOf(const CommandEntity& command) const;
    StructureEntity* StructureOf(const CommandEntity& command) const;
    // PickUp, unless the structure was searched before.
    void MarkStarted(const CommandEntity& command) const;
    // PickUpEnd on success, Idle otherwise.
    void MarkEnded(const CommandEntity& command, bool success) const;
    void StartPause(GameEntity& agent, CommandEntity& command);
    void Unlock(const CommandEntity& command) const;

private:
    ActionsContext& _actions;
    StructureContext& _structures;
    Humans::IPauseCalculator& _pause;
};

// What UnlockListener keeps.
struct UnlockListenerNeeds {
    ItemsContext& _items;
    DeferredMessageContext& _messages;
    IUnlockToolsIdProvider& _tools;
    ToolFinder& _finder;
};

// Unlocking with a tool: the agent needs one of the tools that fit; without, the command fails, the
// agent says so and a craft hint for the tool is queued. The tool wears by the action's price.
class UnlockListener final : public AStructureWorkListener, private Platform::Di::Keeps<UnlockListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Humans::IAnimationStateListener>;

    UnlockListener(const UnlockListenerNeeds& needs, ActionsContext& actions, StructureContext& structures,
                   Humans::IPauseCalculator& pause)
        : AStructureWorkListener(actions, structures, pause), Keeps(needs) {}

    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command, bool success) override;
};

class UnlockWithoutToolListener final : public AStructureWorkListener {
public:
    using Injection = Platform::Di::Interfaces<Humans::IAnimationStateListener>;
    UnlockWithoutToolListener(ActionsContext& actions, StructureContext& structures, Humans::IPauseCalculator& pause)
        : AStructureWorkListener(actions, structures, pause) {}

    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command, bool success) override;
};

// A structure's open-and-close animation: the work's start and end, nothing more.
class StructureAnimationListener final : public AStructureWorkListener {
public:
    using Injection = Platform::Di::Interfaces<Humans::IAnimationStateListener>;
    StructureAnimationListener(ActionsContext& actions, StructureContext& structures, Humans::IPauseCalculator& pause)
        : AStructureWorkListener(actions, structures, pause) {}

    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command, bool success) override;
};

// What ChangeColorPlayerGoToExitButtonStateListener keeps.
struct ChangeColorPlayerGoToExitButtonStateListenerNeeds {
    Ui::Hud::PlayerGoToExitPresenter& _presenter;
};

// The go-to-exit button shows the player on the way while the command runs.
class ChangeColorPlayerGoToExitButtonStateListener final
    : public Humans::IStateListener,
      private Platform::Di::Keeps<ChangeColorPlayerGoToExitButtonStateListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Humans::IStateListener>;

    using Keeps::Keeps;

    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command, bool success) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command, bool complete) override;
};

} // namespace Ecs::Handlers
