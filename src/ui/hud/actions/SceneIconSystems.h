#pragma once

// Markers of the world kept in step with game state: the highlight, visibility and command outcome
// of actions reach their scene objects, inactive actions hide, creatures get their visual effects,
// and the actions panel learns whether the player can execute the creature under attack.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::Combat {
class AttackHelper;
}
namespace Ui::Hud {
class ActionHudPanelPresenter;
}

namespace Ui::Hud {

// What CharacterEffectSystem keeps.
struct CharacterEffectSystemNeeds {
    GameContext& _game;
};

// Each change of a creature's effect adds one more effect object under it.
class CharacterEffectSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                    private Platform::Di::Keeps<CharacterEffectSystemNeeds> {
public:
    explicit CharacterEffectSystem(const CharacterEffectSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What HighlightIconSystem keeps.
struct HighlightIconSystemNeeds {
    GameContext& _game;
};

// The highlight of an action lights its backlights; a backlight that is not a highlight behaviour
// is a configuration error.
class HighlightIconSystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                  private Platform::Di::Keeps<HighlightIconSystemNeeds> {
public:
    HighlightIconSystem(const HighlightIconSystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// What HideIconSystem keeps.
struct HideIconSystemNeeds {
    GameContext& _game;
};

// An action without a HUD icon shows or hides its icon views by its visibility and its
// VisibleActionIcon mark.
class HideIconSystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                             private Platform::Di::Keeps<HideIconSystemNeeds> {
public:
    HideIconSystem(const HideIconSystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// What CommandResultIconSystem keeps.
struct CommandResultIconSystemNeeds {
    GameContext& _game;
};

// How the last command on an action ended reaches its icon views.
class CommandResultIconSystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                      private Platform::Di::Keeps<CommandResultIconSystemNeeds> {
public:
    CommandResultIconSystem(const CommandResultIconSystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// An action that stops being active gains the Room reason to hide, one that becomes active loses it.
class IsActiveVisibilitySystem final : public Ecs::AReactiveSystem<ActionsEntity> {
public:
    explicit IsActiveVisibilitySystem(ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// What CanBeExecutedUpdateHudIconSystem keeps.
struct CanBeExecutedUpdateHudIconSystemNeeds {
    GameContext& _game;
    Ecs::Combat::AttackHelper& _attacks;
    ActionHudPanelPresenter& _presenter;
};

// Every frame: whether the player's attack on its target, one of the perceiving creatures, would be
// an execution; false while the player attacks none of them.
class CanBeExecutedUpdateHudIconSystem final : public Ecs::AExecuteSystem,
                                               private Platform::Di::Keeps<CanBeExecutedUpdateHudIconSystemNeeds> {
public:
    explicit CanBeExecutedUpdateHudIconSystem(const CanBeExecutedUpdateHudIconSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _perceiving;
};

} // namespace Ui::Hud
