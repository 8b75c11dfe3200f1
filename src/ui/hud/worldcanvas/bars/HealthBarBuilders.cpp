/*
 * Completes a new health bar with what depends on its creature: a forced-visible flag, a name or a
 * level, and a colour. Each builder finds the creature again through the bar's owner id and leaves
 * the bar untouched when there is none. The name and level builders split creatures by whether
 * they have a Name, so one bar gets one or the other. HealthBarColor is also used by the system
 * that recolours bars after a team change.
 */
#include "ui/hud/worldcanvas/bars/HealthBarBuilders.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::WorldCanvas {

namespace {

// Null both for a bar without an owner and for an owner with no Game entity, so a non-null result
// also means that bar.owner() can be read.
GameEntity* CreatureOf(GameContext& game, const WorldCanvasEntity& bar) {
    return bar.hasOwner() ? GetEntityWithId(game, bar.owner().Id) : nullptr;
}

// One direction only: self's hostile list against target's team. If either component is missing
// the answer is not hostile.
bool HostileTo(const GameEntity& self, const GameEntity& target) {
    return self.hasHostileTeams() && target.hasTeam() && self.hostileTeams().IsHostileTo(target.team().Value);
}

} // namespace

// Both directions are asked because the lists need not mirror each other: a creature that lists
// the player's team is red even if the player lists nobody. An empty result tells callers to keep
// the colour the bar has.
std::optional<Ui::Styles::ETextType> HealthBarColor(GameContext& game, const GameEntity& creature) {
    const GameEntity* player = game.playerEntity();
    if (player == nullptr) return std::nullopt;
    const bool hostile = HostileTo(*player, creature) || HostileTo(creature, *player);
    return hostile ? Ui::Styles::ETextType::Red : Ui::Styles::ETextType::LightGreen;
}

void VisibleTypeHealthBarBuilder::Build(WorldCanvasEntity& bar) {
    const GameEntity* creature = CreatureOf(_game, bar);
    if (creature == nullptr || !creature->hasHealthBar()) return;
    if (creature->healthBar().Type == Games::EHealthBarShowType::Always)
        WorldCanvasExtensions::SetFlags(bar, EHealthBarFlag::ForceVisible, true);
}

void NpcHealthBarBuilder::Build(WorldCanvasEntity& bar) {
    const GameEntity* creature = CreatureOf(_game, bar);
    if (creature == nullptr || !creature->hasName()) return;
    std::string label;
    SharedContext& shared = _shared.Context();
    if (creature->hasNpc() && shared.hasCharacterNames()) {
        label = Shared::SharedContextExtensions::GetCharacterName(shared, creature->npc().Id.Value())
                    .value_or(std::string());
    }
    // Covers a creature that is no NPC, a missing stored name and a stored name that is empty;
    // each ends with the localized text.
    if (label.empty()) label = _localization.Find(creature->name().Value).Str();
    bar.ReplaceLabel(label);
    // True marks a bar with a name; EnemiesHealthBarBuilder sets false for one with a level.
    bar.ReplaceBoolean(true);
}

void EnemiesHealthBarBuilder::Build(WorldCanvasEntity& bar) {
    const GameEntity* creature = CreatureOf(_game, bar);
    if (creature == nullptr || creature->hasName()) return;
    // Game and Umpire entities of one creature share the same id, so the owner id finds the sheet
    // too.
    const UmpireEntity* sheet = GetEntityWithId(_umpire, bar.owner().Id);
    if (sheet != nullptr && sheet->hasBuffedCharacter() && sheet->buffedCharacter().Reference) {
        bar.ReplaceLevel(sheet->buffedCharacter().Reference->Level);
    } else {
        const std::string who = creature->hasNpc() ? creature->npc().Id.Value() + " " : std::string();
        D::Error("[EnemiesHealthBarBuilder]", "The health bar of " + who + bar.owner().Id.ToString() +
                                                  " gets no level: its character has no buffed sheet");
    }
    // Set even when no level was found, since it tells the kind of bar and not whether the level
    // is known.
    bar.ReplaceBoolean(false);
}

void ColorHealthBarBuilder::Build(WorldCanvasEntity& bar) {
    const GameEntity* creature = CreatureOf(_game, bar);
    if (creature == nullptr) return;
    if (const auto color = HealthBarColor(_game, *creature)) bar.ReplaceColorId(*color);
}

} // namespace Ecs::WorldCanvas
