/*
 * Moves the player flag, the camera target and the targeting components from one creature to
 * another. OnCreatePlayer has to run before ReturnControl can find anything, as it records the id
 * that method looks up. Both ways of switching strip the current player first and then dress the
 * new one, so two creatures do not carry the flag at once. The group of creatures with a
 * state-machine brain supplies the candidates, and the two setters keep it current by switching
 * the brain flag.
 */
#include "debug/cheats/player/TakeControlCheat.h"

#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/DecimalInteger.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <string>
#include <vector>

namespace Ui::Cheats {

TakeControlCheat::TakeControlCheat(FsmContext& fsm, GameContext& game)
    : _fsm(fsm), _game(game), _brains(game.GetGroup(GameMatcher::FsmBrain())) {}

void TakeControlCheat::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Take control", "UiIcons.Gamepad", false);
    drawer.BeginHorizontalGroup("Take control");
    drawer.BuildButton([this] { ReturnControl(); }).SetLabel("Return to\nPlayer").SetFontSize(26.0f).Apply();
    drawer.BuildButton([this] { GetNew(); }).SetLabel("Select new\nCharacter").SetFontSize(26.0f).Apply();
    drawer.EndGroup();
    drawer.EndFolder();
}

void TakeControlCheat::OnCreatePlayer() {
    GameEntity* player = _game.playerEntity();
    // The id is kept, not the pointer, so a creature that has since disappeared shows up as a
    // failed lookup in ReturnControl.
    if (player != nullptr && player->hasId()) _originalPlayer = player->id().Value;
}

void TakeControlCheat::GetNew() {
    GameEntity* player = _game.playerEntity();
    // Taking the flag off with nobody to hand it to would leave the game without a player.
    if (player == nullptr || !player->hasId()) {
        D::Warning("[TakeControlCheat]", "No player creature to take control from: nothing changed");
        return;
    }
    // This comes before the search because it gives the old player a brain, which puts it among
    // the candidates.
    SetAsNonPlayer(*player);
    // Never none: the player itself now has a state-machine brain.
    GameEntity* target = FindNewTarget(*player);
    SetAsPlayer(target != nullptr ? *target : *player);
}

void TakeControlCheat::ReturnControl() {
    // Looked up before anything is changed: if the id was never recorded or its creature is gone,
    // the current player stays as it is.
    GameEntity* original = _originalPlayer ? GetEntityWithId(_game, *_originalPlayer) : nullptr;
    if (original == nullptr) {
        D::Warning("[TakeControlCheat]", "The player's own creature is gone: nothing changed");
        return;
    }
    // When the original is already the player, it loses the role here and regains it on the next
    // line, with its target lists emptied.
    if (GameEntity* current = _game.playerEntity()) SetAsNonPlayer(*current);
    SetAsPlayer(*original);
}

void TakeControlCheat::SetAsNonPlayer(GameEntity& entity) {
    entity.isFsmBrain(true);
    entity.isPlayer(false);
    entity.isCameraTarget(false);
    if (entity.hasAttackTargetsInRadius()) entity.RemoveAttackTargetsInRadius();
    if (entity.hasNearestEnemies()) entity.RemoveNearestEnemies();
    if (entity.hasId()) ToggleFsm(entity.id().Value, false);
}

void TakeControlCheat::SetAsPlayer(GameEntity& entity) {
    // Add is for a missing component and Replace for a present one; either way the new player
    // starts with no targets left from before.
    if (entity.hasAttackTargetsInRadius())
        entity.ReplaceAttackTargetsInRadius({});
    else
        entity.AddAttackTargetsInRadius({});
    if (entity.hasNearestEnemies())
        entity.ReplaceNearestEnemies({});
    else
        entity.AddNearestEnemies({});
    entity.isFsmBrain(false);
    entity.isPlayer(true);
    entity.isCameraTarget(true);
    if (entity.hasId()) ToggleFsm(entity.id().Value, false);
}

void TakeControlCheat::ToggleFsm(InstanceId id, bool enable) {
    // A copy: changing the flag may touch the groups the index feeds.
    const std::vector<FsmEntity*> machines = GetEntitiesWithOwner(_fsm, id).ToVector();
    for (FsmEntity* machine : machines) machine->isActive(enable);
}

// For example, "#42" becomes "42" and then 42; text that does not read as an integer gives none.
std::optional<std::int32_t> TakeControlCheat::IdToInt(InstanceId id) {
    std::string text = id.ToString();
    std::erase(text, '#');
    return ReadDecimalInteger(text);
}

GameEntity* TakeControlCheat::FindNewTarget(const GameEntity& player) {
    // Candidates are taken in group order, not sorted: with 3, 12, 9 and a player numbered 7 the
    // result is 12, the first larger number, though 9 is nearer. A player numbered 12 finds
    // nothing larger and wraps round to 3.
    const std::vector<GameEntity*> brains = _brains.GetEntities();
    if (brains.empty()) return nullptr;
    const std::optional<std::int32_t> n = player.hasId() ? IdToInt(player.id().Value) : std::nullopt;
    if (n)
        for (GameEntity* candidate : brains) {
            if (!candidate->hasId()) continue;
            const std::optional<std::int32_t> number = IdToInt(candidate->id().Value);
            if (number && *number > *n) return candidate;
        }
    return brains.front();
}

} // namespace Ui::Cheats
