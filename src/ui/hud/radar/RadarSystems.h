#pragma once

// The radar's frame: its settings at start, each icon's distance and place in the radar's plane,
// the pooled pictures of the icons on screen, their drawing, the rim pointer of quest targets and
// the end of destroyed icons.

#include "creatures/CreatureSettings.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "ui/hud/radar/RadarIconProvider.h"
#include "ui/icons/IIconDatabase.h"

#include <vector>

namespace Ui::Hud::Radar {

// What RadarInitializeSystem keeps.
struct RadarInitializeSystemNeeds {
    RadarContext& _radar;
    GameContext& _game;
    const Ecs::Games::RadarSettings& _settings;
};

// The radar's settings entity at start; the camera's once the Game context has its camera and its
// player, with the player at the centre and a turn of 45 degrees.
class RadarInitializeSystem final
    : public Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Ecs::IExecuteSystem>,
      private Platform::Di::Keeps<RadarInitializeSystemNeeds> {
public:
    static constexpr float PlayerAngleOffset = 45.0f;
    using Keeps::Keeps;
    void Initialize() override;
    void Execute() override;
};

// What RadarDistanceSystem keeps.
struct RadarDistanceSystemNeeds {
    RadarContext& _radar;
    GameContext& _game;
};

// Each active icon's distance to the centre creature, and its offset turned with the camera into
// the radar's plane (one radius = 1, the camera's forward up). A frame whose centre or camera
// creature is gone computes nothing.
class RadarDistanceSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<RadarDistanceSystemNeeds> {
public:
    explicit RadarDistanceSystem(const RadarDistanceSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<RadarEntity>& _icons;
    std::vector<RadarEntity*> _buffer;
};

// What RadarIconReferenceSystem keeps.
struct RadarIconReferenceSystemNeeds {
    RadarContext& _radar;
    GameContext& _game;
    RadarPanelPresenter& _presenter;
    IRadarIconProvider& _provider;
};

// Gives a picture to each active icon within the rim (or marking a quest target) and takes it back
// from the others, while the player exists and the panel is ready.
class RadarIconReferenceSystem final : public Ecs::AExecuteSystem,
                                       private Platform::Di::Keeps<RadarIconReferenceSystemNeeds> {
public:
    explicit RadarIconReferenceSystem(const RadarIconReferenceSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<RadarEntity>& _icons;
    std::vector<RadarEntity*> _buffer;
};

// What RadarPositionSystem keeps.
struct RadarPositionSystemNeeds {
    RadarContext& _radar;
    GameContext& _game;
    RadarPanelPresenter& _presenter;
};

// Draws every active icon within the rim: place, opacity by distance, picture, angle, pivot and scale.
class RadarPositionSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<RadarPositionSystemNeeds> {
public:
    explicit RadarPositionSystem(const RadarPositionSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<RadarEntity>& _icons;
    std::vector<RadarEntity*> _buffer;
};

// What QuestArrowToRadarSystem keeps.
struct QuestArrowToRadarSystemNeeds {
    RadarContext& _radar;
    const IIconDatabase& _icons;
};

// From 0.9 of the radius outwards a quest target is drawn as the pointer at 0.9 of the rim, fully
// opaque and turned towards it. A target straight above or below the centre has no direction and
// keeps its ordinary drawing.
class QuestArrowToRadarSystem final : public Ecs::AExecuteSystem,
                                      private Platform::Di::Keeps<QuestArrowToRadarSystemNeeds> {
public:
    static constexpr const char* PointerIcon = "Radar.Pointer";
    static constexpr float PointerRadius = 0.9f;

    explicit QuestArrowToRadarSystem(const QuestArrowToRadarSystemNeeds& needs);
    void Execute() override;

private:
    IconSprite _pointer;
    Platform::Ecs::Group<RadarEntity>& _arrows;
    std::vector<RadarEntity*> _buffer;
};

// What RadarDestroyedSystem keeps.
struct RadarDestroyedSystemNeeds {
    IRadarIconProvider& _provider;
};

// A destroyed icon gives back its picture, then goes.
class RadarDestroyedSystem final : public Ecs::AReactiveSystem<RadarEntity>,
                                   private Platform::Di::Keeps<RadarDestroyedSystemNeeds> {
public:
    RadarDestroyedSystem(const RadarDestroyedSystemNeeds& needs, RadarContext& radar);

protected:
    bool Filter(RadarEntity* entity) override;
    void React(std::vector<RadarEntity*>& entities) override;
};

// Gives an icon's picture back to the provider and forgets it; one whose object is gone is only
// forgotten.
void ReleaseIcon(IRadarIconProvider& provider, RadarEntity& icon);

} // namespace Ui::Hud::Radar
