/*
 * Carries component changes of actions and creatures to scene objects and to the actions panel.
 * The reactive systems collect entities whose watched component changed, keep those that pass
 * Filter and handle them in React, which relies on the components Filter checked. Three of them go
 * from an action's id to the Game entities it owns and on to their live behaviours.
 * CanBeExecutedUpdateHudIconSystem reacts to no change: it works out its answer anew on each
 * Execute.
 */
#include "ui/hud/actions/SceneIconSystems.h"

#include "combat/attack/AttackHelper.h"
#include "commands/selection/HighlightIconUi.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Game/GameComponentsLookup.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/ActionRules.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/keys/IIconView.h"
#include "world/structures/actions/ActionsContextExtensions.h"

#include <string>

namespace Ui::Hud {

namespace {

using Platform::Ecs::GroupEvent;

// Used for the text of an exception, so it must cope with an action lacking a name, an id or both.
std::string NameOf(const ActionsEntity& action) {
    if (action.hasName()) return action.name().Value;
    return action.hasId() ? action.id().Value.ToString() : std::string("without an id");
}

// Calls the visitor with each live scene behaviour of the Game entities the action owns.
template <typename TVisit>
void ForEachOwnedBehaviour(GameContext& game, const ActionsEntity& action, TVisit visit) {
    // The action's id is read unchecked here, so callers must pass only actions that have one;
    // their Filter methods see to that.
    for (GameEntity* owned : GetEntitiesWithOwner(game, action.id().Value)) {
        if (!owned->hasBehaviour()) continue;
        // An entity can have the behaviour component while its reference yields null, so both are
        // tested before the visit.
        if (Platform::Engine::ABehaviour* behaviour = owned->behaviour().Component.Get()) visit(*behaviour);
    }
}

// ... and with those of them that are icon views.
template <typename TVisit>
void ForEachIconView(GameContext& game, const ActionsEntity& action, TVisit visit) {
    ForEachOwnedBehaviour(game, action, [&](Platform::Engine::ABehaviour& behaviour) {
        // Owned behaviours of other kinds are passed over silently, whereas HighlightIconSystem
        // treats a wrong kind as an error.
        if (auto* view = dynamic_cast<IIconView*>(&behaviour)) visit(*view);
    });
}

} // namespace

CharacterEffectSystem::CharacterEffectSystem(const CharacterEffectSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::CharacterEffect())), Keeps(needs) {}

bool CharacterEffectSystem::Filter(GameEntity* entity) { return entity->hasCharacterEffect() && entity->hasId(); }

void CharacterEffectSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        // The effect becomes an entity of its own, tied to the creature by id. Effects added
        // earlier are not looked up or replaced, so two changes handled in separate runs leave two
        // effect entities.
        GameEntity& effect = *_game.CreateEntity();
        effect.AddParent(creature->id().Value);
        effect.AddPrefab(creature->characterEffect().Value);
    }
}

HighlightIconSystem::HighlightIconSystem(const HighlightIconSystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::Highlighted(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// The Highlighted mark is not required here: its removal is also collected, and demanding it would
// leave the backlight on after the highlight ends.
bool HighlightIconSystem::Filter(ActionsEntity* entity) { return entity->hasId(); }

void HighlightIconSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        // Read when reacting, not when collected, so a mark set and cleared before this run yields
        // false.
        const bool highlighted = action->isHighlighted();
        ForEachOwnedBehaviour(_game, *action, [&](Platform::Engine::ABehaviour& behaviour) {
            auto* highlight = dynamic_cast<Ecs::Structures::IHighlightBehaviour*>(&behaviour);
            if (highlight == nullptr) {
                // The exception leaves React at once, so the remaining objects and the later
                // actions of this run keep their old highlight.
                throw Platform::Exception("[HighlightIconSystem] Invalid cast: a scene object of action " +
                                          NameOf(*action) + " is not a highlight behaviour");
            }
            highlight->SetHighlight(highlighted);
        });
    }
}

HideIconSystem::HideIconSystem(const HideIconSystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::ActionVisibility(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool HideIconSystem::Filter(ActionsEntity* entity) {
    // Actions with an icon behaviour are left out, so this system does not touch their views.
    return entity->hasActionVisibility() && !entity->hasIconBehaviour() && entity->hasId();
}

void HideIconSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        // Both conditions must hold: a visible type without the VisibleActionIcon mark still sends
        // false to the views.
        const bool visible =
            Ecs::Structures::ActionRules::IsVisible(action->actionVisibility().Type) && action->isVisibleActionIcon();
        ForEachIconView(_game, *action, [visible](IIconView& view) { view.OnActive(visible); });
    }
}

CommandResultIconSystem::CommandResultIconSystem(const CommandResultIconSystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::CommandResult())), Keeps(needs) {}

bool CommandResultIconSystem::Filter(ActionsEntity* entity) { return entity->hasCommandResult() && entity->hasId(); }

void CommandResultIconSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        const bool success = action->commandResult().Success;
        ForEachIconView(_game, *action, [success](IIconView& view) { view.SetCommand(success); });
    }
}

IsActiveVisibilitySystem::IsActiveVisibilitySystem(ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::Active(), GroupEvent::AddedOrRemoved)) {}

// No id is needed, because React changes the action itself and does not visit owned scene objects.
bool IsActiveVisibilitySystem::Filter(ActionsEntity* entity) { return entity->hasActionVisibility(); }

void IsActiveVisibilitySystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        // The flag is inverted because it asks for hiding: an inactive action passes true for the
        // Room reason, an active one passes false.
        Ecs::Structures::ActionsContextExtensions::SetVisibilityForce(*action, !action->isActive(),
                                                                      Ecs::Structures::EActionVisibility::Room);
    }
}

// The group holds creatures that have both Hearing and Vision. It is fetched once and kept by
// reference, so Execute walks it without building a matcher each time.
CanBeExecutedUpdateHudIconSystem::CanBeExecutedUpdateHudIconSystem(const CanBeExecutedUpdateHudIconSystemNeeds& needs)
    : Keeps(needs), _perceiving(needs._game.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {GameComponentsLookup::Hearing, GameComponentsLookup::Vision}))) {}

void CanBeExecutedUpdateHudIconSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    // Without a player nothing is written and CanExecute keeps its last value, unlike the case of
    // a player without a target, which ends in false.
    if (player == nullptr) return;
    if (player->hasAttackTarget()) {
        const InstanceId target = player->attackTarget().Id;
        for (GameEntity* creature : _perceiving) {
            // The id is tested before it is read, since membership of the group promises only
            // Hearing and Vision.
            if (!creature->hasId() || !(creature->id().Value == target)) continue;
            _presenter.CanExecute.Value(_attacks.IsExecution(*player, target));
            return;
        }
    }
    // Reached when the player has no attack target or when the target is not in the perceiving
    // group; a match has already returned above.
    _presenter.CanExecute.Value(false);
}

} // namespace Ui::Hud
