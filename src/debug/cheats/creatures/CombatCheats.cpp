/*
 * Lays out three small groups of debug controls on the cheat panel and carries out their actions
 * on the running game. Each Create only registers controls and callbacks; the game is touched when
 * a callback runs. Every callback then looks up the player, the turret or the radar settings
 * afresh, so none of them has to exist while the panel is drawn. If what it needs is missing, it
 * logs a warning and returns before changing anything.
 */
#include "debug/cheats/creatures/CombatCheats.h"

#include "ai/npc/keys/NpcIdConstant.h"
#include "combat/keys/Umpire/ETeam.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameComponentsLookup.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Radar/RadarEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/engine/Time.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ui::Cheats {

void CreateNoiseSourceCheats::Create(CheatPanelDrawer& drawer) {
    // The setters only fill the pending state. The button comes into being in Apply, and the
    // builder refuses another start until then.
    AButtonBuilder& button = drawer.BuildButton([this] { CreateNoise(); });
    button.SetLabel("Create Noise Source");
    button.SetFontSize(24.0f);
    button.Apply();
}

void CreateNoiseSourceCheats::CreateNoise() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition()) {
        D::Warning("[CreateNoiseSourceCheats]", "No player to make a noise beside");
        return;
    }
    // Uniform over the unit disc: a uniform angle and the root of a uniform radius.
    const float angle = _random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The root evens out the area. A draw of 0.25 gives 0.5, so after Spread a quarter of the
    // noises land within two metres, the inner disc that holds a quarter of the surface.
    const float radius = std::sqrt(_random.Value());
    // A copy, so the offsets below move the noise and not the player. Only x and z change, which
    // keeps the noise at the player's height.
    Platform::Vector3 position = player->position().Vector;
    position.x += radius * std::cos(angle) * Spread;
    position.z += radius * std::sin(angle) * Spread;
    Ecs::Games::GameContextExtensions::CreateNoiseSource(_game, Radius, Loudness, position, Lifetime,
                                                         Ecs::Umpire::ETeam::Mutants,
                                                         static_cast<float>(_time.RealtimeSinceStartup()));
}

void TurretCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Turret", "Cheats.Folder", false);
    drawer.AddToggle({"SuperAim [ ]", "SuperAim [x]"}, [this](bool isSuperAim) { SwitchAim(isSuperAim); });
    drawer.EndFolder();
}

void TurretCheats::SwitchAim(bool isSuperAim) {
    GameEntity* turret = Ecs::Games::GameContextExtensions::GetFirstNpc(_game, Ecs::Npc::NpcIdConstant::Turret());
    if (turret == nullptr || !turret->hasVision()) {
        D::Warning("[TurretCheats]",
                   turret == nullptr ? "There is no turret in the location" : "The turret has no sight");
        return;
    }
    // Zero means that no angle is kept yet. The angle has to be read before the next line
    // overwrites it: a turret of 60 stores 60, goes to 180 when switched on and gets 60 back when
    // switched off.
    if (_startAngle == 0.0f) _startAngle = turret->vision().Angle;
    turret->vision().Angle = isSuperAim ? SuperAimAngle : _startAngle;
    // Changed in place, then replaced with itself, so the sight systems pick the angle up.
    Ecs::Shared::SharedContextExtensions::RefreshComponent(*turret, GameComponentsLookup::Vision);
}

void RadarCheat::Create(CheatPanelDrawer& drawer) {
    drawer.BeginHorizontalGroup("Radar");
    drawer.AddButton("Radar-", [this] { Radar(-Step); });
    drawer.AddButton("Radar+", [this] { Radar(Step); });
    drawer.EndGroup();
}

// The clamp applies after the step: from 12, presses of Radar- give 7, 2 and then 1 instead of -3,
// and Radar+ from there gives 6.
void RadarCheat::Radar(float delta) {
    if (!_radar.hasRadarSettings()) {
        D::Warning("[RadarCheat]", "The location has no radar settings");
        return;
    }
    const auto& settings = _radar.radarSettings();
    // Copies: the replacement may hand the old component back to its pool.
    const float radius = std::max(settings.Radius + delta, MinimumRadius);
    // The replacement takes the whole component, so the two values this cheat does not change are
    // carried over by hand.
    const float uiRadius = settings.UiRadius;
    const auto curve = settings.TransparencyCurve;
    _radar.ReplaceRadarSettings(radius, uiRadius, curve);
}

} // namespace Ui::Cheats
