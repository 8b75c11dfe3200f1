/*
 * Keeps the icons over actions in step with the actions' components. Ids become pictures in two
 * steps: the id systems look an id up and write Icon or NoBackgroundIcon, and the systems in
 * Ecs::Actions pass that change on to the listener linked to the action. Placement runs outside
 * this chain, on camera updates, and goes over the whole IconBehaviour group. Views are told
 * things through interfaces and may unlink themselves during a call, so components are checked
 * again after such calls.
 */
#include "commands/icons/ActionIconSystems.h"

#include "camera/CameraModel.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/keys/IIconView.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>
#include <array>

namespace Ecs::Structures {

namespace {

using ::Plan::EActionType;
using Platform::Ecs::GroupEvent;

// Gives null both for an action without a linked icon and for a linked component that is no
// IIconView, so callers need a single test.
Ui::Hud::IIconView* ViewOf(const ActionsEntity& action) {
    if (!action.hasIconBehaviour()) return nullptr;
    return dynamic_cast<Ui::Hud::IIconView*>(action.iconBehaviour().Component.Get());
}

bool MayBeSeen(const ActionsEntity& action) {
    // The flag must be set, and a visibility component, if there is one, must hold the enum value
    // 0. An action without that component is judged by the flag alone.
    return action.isVisibleActionIcon() &&
           (!action.hasActionVisibility() || static_cast<std::int32_t>(action.actionVisibility().Type) == 0);
}

} // namespace

WorldIconRefreshPositionSystem::WorldIconRefreshPositionSystem(const WorldIconRefreshPositionSystemNeeds& needs)
    : Keeps(needs), _icons(needs._actions.GetGroup(ActionsMatcher::IconBehaviour())) {}

void WorldIconRefreshPositionSystem::CameraUpdate(const Platform::Rect& canvas) {
    const float width = canvas.width;
    const float height = canvas.height;
    // The group's own walk, which skips an icon that hides and unlinks itself (leaving the group)
    // meanwhile; the icon's link is therefore read again through the entity once its view was told.
    for (auto [action, icon] :
         _icons.Each<Ecs::Structures::IconBehaviourComponent>(ActionsComponentsLookup::IconBehaviour)) {
        // An explicit icon position wins over the action's own position. With neither there is
        // nothing to project, so the icon is passed over and its view is not told anything.
        const bool anchored = action->hasActionIconPosition();
        if (!anchored && !action->hasPosition()) continue;
        const Platform::Vector3 anchor = anchored ? action->actionIconPosition().Position : action->position().Vector;
        const Platform::Vector3 viewport = _camera.GetScreenPositionAndVisibility(anchor).Position;
        // Visibility is decided on the viewport point, before the lift is added, so the lift has
        // no say in whether an icon shows.
        const bool onScreen = Behaviours::CameraModel::IsVisible(viewport);
        // The view is told on every pass, with false as well as true, so an icon that leaves the
        // screen or loses its visibility is switched off here.
        if (Ui::Hud::IIconView* view = ViewOf(*action)) view->OnActive(onScreen && MayBeSeen(*action));
        // An icon off screen keeps its last place, as moving it would show nothing. The link is
        // tested again because OnActive may have removed it.
        if (!onScreen || !action->hasIconBehaviour()) continue;
        if (Platform::Ui::RectTransform* rect = action->iconBehaviour().Transform.Get()) {
            // The viewport point is a share of the canvas, scaled to canvas units: on a canvas of
            // 1000 by 500, a point at (0.5, 0.4) puts the icon at x = 500 and y = 200 + 25 = 225.
            rect->AnchoredPosition({width * viewport.x, height * viewport.y + IconLift});
        }
    }
}

ActionBacklightSystem::ActionBacklightSystem(ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::Action())) {}

bool ActionBacklightSystem::HasBacklight(EActionType type) {
    // The array takes its size from the entries, so a verb is added by adding a line. A type that
    // is not listed gets no backlight.
    static constexpr std::array Lit{EActionType::DoorOpening,
                                    EActionType::PickUpFloor,
                                    EActionType::PickUpShelf,
                                    EActionType::SearchShelf,
                                    EActionType::LockpickDoor,
                                    EActionType::KickDoor,
                                    EActionType::RemovePile,
                                    EActionType::RemovePileHand,
                                    EActionType::RemovePlanks,
                                    EActionType::RemovePlanksHand,
                                    EActionType::Mining,
                                    EActionType::StationOpen,
                                    EActionType::StationRepair,
                                    EActionType::MailboxOpen,
                                    EActionType::DailyDropOpen,
                                    EActionType::DailyDropUnavailable,
                                    EActionType::Dialogue,
                                    EActionType::Sleep,
                                    EActionType::BreakingDoorByCrowbar,
                                    EActionType::BreakingDoorByPickaxe,
                                    EActionType::UnblockByCrowbar,
                                    EActionType::UnblockByWirecutter,
                                    EActionType::UnblockByPicklock,
                                    EActionType::UnblockByPickaxe,
                                    EActionType::UnblockByAxe,
                                    EActionType::Stash,
                                    EActionType::MiningOreVein,
                                    EActionType::FellingTrees,
                                    EActionType::GatherBrushwood,
                                    EActionType::GatherScrapMetal,
                                    EActionType::GatherBerries,
                                    EActionType::Dig,
                                    EActionType::ScoutOpen,
                                    EActionType::RemoveBarricadeBySpade,
                                    EActionType::LootboxPickup,
                                    EActionType::Turret,
                                    EActionType::ChestOpen};
    return std::find(Lit.begin(), Lit.end(), type) != Lit.end();
}

// The action may have been taken off the entity between the event and the handling, and React
// reads its type without asking again.
bool ActionBacklightSystem::Filter(ActionsEntity* entity) { return entity->hasAction(); }

void ActionBacklightSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        // A creature's actions never light up its body.
        if (action->hasOwnerType() && action->ownerType().Type == EOwnerType::Game) continue;
        // The mark is only ever set here: an action whose verb changes to an unlisted one keeps
        // the backlight it has.
        if (HasBacklight(action->action().Type)) action->isBacklight(true);
    }
}

CommandResultIconUiSystem::CommandResultIconUiSystem(ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::CommandResult())) {}

// Both parts are needed: the result to pass on and the icon to show it. A result on an action
// without an icon is filtered out and not kept for an icon linked later.
bool CommandResultIconUiSystem::Filter(ActionsEntity* entity) {
    return entity->hasCommandResult() && entity->hasIconBehaviour();
}

void CommandResultIconUiSystem::React(std::vector<ActionsEntity*>& entities) {
    for (const ActionsEntity* action : entities) {
        if (Ui::Hud::IIconView* view = ViewOf(*action)) view->SetCommand(action->commandResult().Success);
    }
}

OnIconIdChangedActionsSystem::OnIconIdChangedActionsSystem(const OnIconIdChangedActionsSystemNeeds& needs,
                                                           ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::IconId(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

bool OnIconIdChangedActionsSystem::Filter(ActionsEntity* entity) { return entity->hasIconId(); }

void OnIconIdChangedActionsSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        const std::string& id = action->iconId().Value;
        // An unknown id still replaces the Icon, with an empty reference, so the picture of the
        // previous id does not stay behind. The replacement is also what
        // OnIconChangedActionsSystem collects.
        action->ReplaceIcon(_icons.Has(id) ? Ecs::Duderos::SpriteRef(_icons.Find(id)) : Ecs::Duderos::SpriteRef());
    }
}

OnHideBackgroundIconIdChangedActionsSystem::OnHideBackgroundIconIdChangedActionsSystem(
    const OnHideBackgroundIconIdChangedActionsSystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::NoBackgroundIconId(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool OnHideBackgroundIconIdChangedActionsSystem::Filter(ActionsEntity* entity) {
    // As with IconId, a removed id is filtered out and leaves the NoBackgroundIcon written earlier
    // as it is.
    return entity->hasNoBackgroundIconId();
}

void OnHideBackgroundIconIdChangedActionsSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        const std::string& id = action->noBackgroundIconId().Id;
        // An id the database lacks clears the badge picture but keeps the component.
        // OnNoBackgroundIconChangedActionSystem picks the change up from here.
        action->ReplaceNoBackgroundIcon(_icons.Has(id) ? Ecs::Duderos::SpriteRef(_icons.Find(id))
                                                       : Ecs::Duderos::SpriteRef());
    }
}

} // namespace Ecs::Structures

namespace Ecs::Actions {

using Platform::Ecs::GroupEvent;

OnIconChangedActionsSystem::OnIconChangedActionsSystem(ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::Icon(), GroupEvent::AddedOrRemoved)) {}

// Asks only for a listener and not for an Icon, so a listener also hears of an Icon that was
// removed and has to check for it on the entity it is given.
bool OnIconChangedActionsSystem::Filter(ActionsEntity* entity) { return entity->hasOnIconChangedListener(); }

void OnIconChangedActionsSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        // A listener may unlink its view, and with it the component, while an earlier one is told.
        if (!action->hasOnIconChangedListener()) continue;
        // The component can be present with a null reference, so having it is not enough to make
        // the call.
        if (Events::IOnIconChangedListener* listener = action->onIconChangedListener().Reference)
            listener->OnIconChanged(*action);
    }
}

OnHideBackgroundIconChangedSystem::OnHideBackgroundIconChangedSystem(ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::HideBackgroundIcon(), GroupEvent::AddedOrRemoved)) {}

bool OnHideBackgroundIconChangedSystem::Filter(ActionsEntity* entity) {
    return entity->hasOnHideBackgroundIconChangedListener();
}

void OnHideBackgroundIconChangedSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        // Tested again although Filter has passed the action, because a listener called earlier in
        // this loop may have removed the component.
        if (!action->hasOnHideBackgroundIconChangedListener()) continue;
        // The new state is not passed as an argument; the listener reads the flag from the action.
        if (Events::IOnHideBackgroundIconChangedListener* listener =
                action->onHideBackgroundIconChangedListener().Reference)
            listener->OnHideBackgroundChanged(*action);
    }
}

OnNoBackgroundIconChangedActionSystem::OnNoBackgroundIconChangedActionSystem(ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::NoBackgroundIcon(), GroupEvent::AddedOrRemoved)) {}

bool OnNoBackgroundIconChangedActionSystem::Filter(ActionsEntity* entity) {
    // The badge picture need not exist, so its removal reaches the listener too.
    return entity->hasOnNoBackgroundIconChangedListener();
}

void OnNoBackgroundIconChangedActionSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        // The same second look as in the two systems above: Filter's answer may be out of date
        // once the first listener has run.
        if (!action->hasOnNoBackgroundIconChangedListener()) continue;
        if (Events::IOnNoBackgroundIconChangedListener* listener =
                action->onNoBackgroundIconChangedListener().Reference)
            listener->OnNoBackgroundIconChanged(*action);
    }
}

} // namespace Ecs::Actions
