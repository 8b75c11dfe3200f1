#pragma once

// The fight's small cheats: a noise that draws creatures, the turret's wide aim and the radar's
// radius.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"
#include "platform/engine/SeededRandom.h"

#include <string_view>

class GameContext;
class RadarContext;

namespace Platform::Engine {
class ITime;
}

namespace Ui::Cheats {

// What CreateNoiseSourceCheats keeps. The clock dates the noise, as every noise of the game.
struct CreateNoiseSourceCheatsNeeds {
    GameContext& _game;
    const Platform::Engine::ITime& _time;
};

class CreateNoiseSourceCheats final : public ICheat, private Platform::Di::Keeps<CreateNoiseSourceCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.CreateNoiseSourceCheats";
    static constexpr float Radius = 25.0f;
    static constexpr float Loudness = 100.0f;
    static constexpr float Spread = 4.0f;
    static constexpr float Lifetime = 8.0f;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // A mutants' noise within four metres of the player; without a player none, logged.
    void CreateNoise();

private:
    // Where the noise lands only moves a debug noise, so it leaves the game's seeded draws alone.
    Platform::Engine::CosmeticRandom _random;
};

// What TurretCheats keeps.
struct TurretCheatsNeeds {
    GameContext& _game;
};

class TurretCheats final : public ICheat, private Platform::Di::Keeps<TurretCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.TurretCheats";
    static constexpr float SuperAimAngle = 180.0f;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // The turret sees half round, or again as at the first switch. A location without a turret
    // (or one without sight) logs that and keeps every angle as it was.
    void SwitchAim(bool isSuperAim);
    float StartAngle() const { return _startAngle; }

private:
    float _startAngle = 0.0f;
};

// What RadarCheat keeps.
struct RadarCheatNeeds {
    RadarContext& _radar;
};

class RadarCheat final : public ICheat, private Platform::Di::Keeps<RadarCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.RadarCheat";
    static constexpr float Step = 5.0f;
    static constexpr float MinimumRadius = 1.0f;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // The radius changed by delta, never below one; without radar settings nothing changes, logged.
    void Radar(float delta);
};

} // namespace Ui::Cheats
