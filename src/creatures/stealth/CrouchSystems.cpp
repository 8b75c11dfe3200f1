/*
 * Derives loudness, the crouch button and a sleeper's reissued loop from the crouch flag and the
 * stance, while a further system sets the player's own crouch flag from what wary creatures know.
 * Two of the systems walk a group in Execute and two react to collected component changes. They
 * never call each other: the components on the entities carry the state between them.
 */
#include "creatures/stealth/CrouchSystems.h"

#include "creatures/GameContextExtensions.h"
#include "creatures/keys/ViewReferences.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ui/hud/ActionHudPanelPresenter.h"

#include <cmath>

namespace Ecs::Games {

using Platform::Ecs::GroupEvent;

AgentCrouchSystem::AgentCrouchSystem(const AgentCrouchSystemNeeds& needs)
    : Keeps(needs), _agents(needs._game.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {GameComponentsLookup::MovementDesire, GameComponentsLookup::Loudness}))) {}

void AgentCrouchSystem::Execute() {
    if (!_umpire.isPlayer()) return;
    for (GameEntity* agent : _agents) {
        const float target = agent->isCrouch() ? 0.0f : 1.0f;
        const float amount = agent->loudness().Amount;
        const float next = (amount + target) * 0.5f;
        // The step is half the remaining distance, so writing ends within 0.002 of the target.
        // Going from 1 to 0, the amounts run 0.5, 0.25 and so on to about 0.00195 after nine
        // writes; the next step, about 0.00098, is skipped, so exactly 0 is not reached.
        if (std::fabs(amount - next) > Threshold) agent->ReplaceLoudness(next, Radius);
    }
}

// Removal is collected too, because standing up takes the flag off; with additions alone the
// button would keep showing a crouch.
CrouchStateChangeIconSystem::CrouchStateChangeIconSystem(const CrouchStateChangeIconSystemNeeds& needs,
                                                         GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Crouch(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

void CrouchStateChangeIconSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* player : entities) _presenter.Crouch.Value(player->isCrouch());
}

StanceChangedUpdateSleepingSystem::StanceChangedUpdateSleepingSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::CharacterStance())) {}

void StanceChangedUpdateSleepingSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* sleeper : entities) {
        // Copies: the replace gives the old component back to its pool.
        const AnimationClipRef enter = sleeper->animationClipLoop().Enter;
        const AnimationClipRef loop = sleeper->animationClipLoop().Loop;
        sleeper->ReplaceAnimationClipLoop(enter, loop);
    }
}

PlayerAutoCrouchSystem::PlayerAutoCrouchSystem(const PlayerAutoCrouchSystemNeeds& needs)
    : Keeps(needs),
      _wary(needs._game.GetGroup(Platform::Ecs::Matcher().AllOf(
          {GameComponentsLookup::Team, GameComponentsLookup::HearingWariness, GameComponentsLookup::VisionWariness}))) {
}

void PlayerAutoCrouchSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->isAutoCrouch() || player->isBlockCrouch()) return;
    const ::InstanceId id = player->id().Value;
    bool known = false;
    for (GameEntity* agent : _wary) {
        if (!GameContextExtensions::IsNotPlayerTeam(*agent)) continue;
        const bool heard = agent->hasHearingList() && GameContextExtensions::HasLastKnow(agent->hearingList().List, id);
        const bool seen = agent->hasVisionList() && GameContextExtensions::HasLastKnow(agent->visionList().List, id);
        if (heard || seen) {
            known = true;
            break;
        }
    }
    // Also writes false, so the player stands up once no wary creature of another team knows of
    // them. With automatic crouch off or crouching blocked, the early return leaves the flag as it
    // was.
    player->isCrouch(known);
}

} // namespace Ecs::Games
