/*
 * Carries radar icons from a world position to a drawn picture. Settings come first: the radar's
 * at Initialize, the camera's once camera and player exist. RadarDistanceSystem then works out
 * distance and plane position, RadarIconReferenceSystem gives or takes pictures by that distance,
 * and RadarPositionSystem draws them, each handing its results on through the icons' components.
 * QuestArrowToRadarSystem has to draw after RadarPositionSystem, because both can write to the
 * same picture and the later one wins.
 */
#include "ui/hud/radar/RadarSystems.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Radar/RadarEntity.h"
#include "ecs/Radar/RadarMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace Ui::Hud::Radar {

namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

bool HasPlace(const GameEntity* creature) { return creature != nullptr && creature->hasPosition(); }

} // namespace

// The component goes even when its object is already dead, so the icon counts as having no picture
// and a second call does nothing.
void ReleaseIcon(IRadarIconProvider& provider, RadarEntity& icon) {
    if (!icon.hasRadarIconBehaviour()) return;
    if (RadarIconBehaviour* view = icon.radarIconBehaviour().Reference.Get()) provider.Release(*view);
    icon.RemoveRadarIconBehaviour();
}

// Start-up and the camera's settings.

void RadarInitializeSystem::Initialize() {
    RadarEntity& entity = *_radar.CreateEntity();
    entity.AddRadarSettings(_settings.Radius, _settings.RadarUiRadius,
                            std::make_shared<const Platform::Tween::AnimationCurve>(_settings.TransparencyIntensity));
}

// Tries again on each run until camera and player both have an Id; the check for existing settings
// then prevents a second entity.
void RadarInitializeSystem::Execute() {
    if (_radar.hasCameraSettings()) return;
    GameEntity* camera = _game.cameraEntity();
    GameEntity* player = _game.playerEntity();
    if (camera == nullptr || player == nullptr || !camera->hasId() || !player->hasId()) return;
    RadarEntity& entity = *_radar.CreateEntity();
    entity.AddCameraSettings(player->id().Value, camera->id().Value, PlayerAngleOffset);
}

// Distance and the turn into the radar's plane.

RadarDistanceSystem::RadarDistanceSystem(const RadarDistanceSystemNeeds& needs)
    : Keeps(needs),
      _icons(_radar.GetGroup(RadarMatcher::AllOf({RadarComponentsLookup::Active, RadarComponentsLookup::Position}))) {}

void RadarDistanceSystem::Execute() {
    if (!_radar.hasCameraSettings() || !_radar.hasRadarSettings()) return;
    const auto& camera = _radar.cameraSettings();
    const float radius = _radar.radarSettings().Radius;
    // Written as a negation so that NaN is refused along with zero and negative values, before the
    // divisions below.
    if (!(radius > 0.0f)) return;
    GameEntity* cameraCreature = GetEntityWithId(_game, camera.Camera);
    GameEntity* centre = GetEntityWithId(_game, camera.Target);
    if (cameraCreature == nullptr || !cameraCreature->hasRotation() || !HasPlace(centre)) return;
    // The icons turn against the camera: at camera angle 90 and offset 0, an icon at plane offset
    // (1, 0) lands at (0, 1).
    const float turn = (-cameraCreature->rotation().Angle - camera.AngleOffset) * DegreesToRadians;
    const float cosine = std::cos(turn);
    const float sine = std::sin(turn);
    const Platform::Vector3 origin = centre->position().Vector;
    for (RadarEntity* icon : _icons.GetEntities(_buffer)) {
        const Platform::Vector3 offset = icon->position().Vector - origin;
        const float length = offset.Magnitude();
        // The length includes height, while the plane position leaves y out: with radius 50, an
        // offset of (0, 40, 30) has distance 50 and normalized 1, yet lies only 0.6 from the
        // centre.
        icon->ReplaceDistance(length, length / radius);
        // A turn about the vertical axis, clockwise seen from above for a positive angle.
        const float x = offset.x / radius;
        const float z = offset.z / radius;
        icon->ReplacePositionNormalized(Platform::Vector2(x * cosine + z * sine, -x * sine + z * cosine));
    }
}

// Pictures for the icons on screen.

RadarIconReferenceSystem::RadarIconReferenceSystem(const RadarIconReferenceSystemNeeds& needs)
    : Keeps(needs), _icons(_radar.GetGroup(RadarMatcher::Distance())) {}

void RadarIconReferenceSystem::Execute() {
    if (_game.playerEntity() == nullptr || !_presenter.IsInitialized.Value()) return;
    for (RadarEntity* icon : _icons.GetEntities(_buffer)) {
        // An icon exactly on the rim still counts as shown, and a quest arrow keeps its picture
        // beyond it for the rim pointer.
        const bool shown = icon->isActive() && (icon->distance().Normalized <= 1.0f || icon->isQuestArrow());
        if (!shown) {
            ReleaseIcon(_provider, *icon);
            continue;
        }
        if (icon->hasRadarIconBehaviour()) {
            if (icon->radarIconBehaviour().Reference.IsAlive()) continue;
            icon->RemoveRadarIconBehaviour(); // its object went with the scene; take a new one
        }
        RadarIconBehaviour& view = _provider.Get(*icon);
        // Keeps a reference that can report its object as gone, which the IsAlive test above and
        // the null checks in the drawing systems depend on.
        icon->AddRadarIconBehaviour(view.Owner().GetBehaviourRefTo(view));
    }
}

// Drawing.

RadarPositionSystem::RadarPositionSystem(const RadarPositionSystemNeeds& needs)
    : Keeps(needs),
      _icons(_radar.GetGroup(RadarMatcher::AllOf({RadarComponentsLookup::Active, RadarComponentsLookup::Distance,
                                                  RadarComponentsLookup::RadarIconBehaviour}))) {}

void RadarPositionSystem::Execute() {
    if (_game.playerEntity() == nullptr || !_presenter.IsInitialized.Value() || !_radar.hasRadarSettings()) return;
    const auto& settings = _radar.radarSettings();
    for (RadarEntity* icon : _icons.GetEntities(_buffer)) {
        const float normalized = icon->distance().Normalized;
        // Quest arrows past the rim still have a picture; QuestArrowToRadarSystem places them.
        if (!(normalized <= 1.0f)) continue;
        RadarIconBehaviour* view = icon->radarIconBehaviour().Reference.Get();
        if (view == nullptr) continue;
        const float base = icon->hasTransparency() ? icon->transparency().Value : 1.0f;
        const float curve = settings.TransparencyCurve ? settings.TransparencyCurve->Evaluate(normalized) : 1.0f;
        const Platform::Vector2 place =
            icon->hasPositionNormalized() ? icon->positionNormalized().Vector : Platform::Vector2::Zero();
        // Each property is written every time, with a default where the icon has none, since a
        // pooled picture may have served another icon. Plane position (0.5, 0) with a UiRadius of
        // 100 gives (50, 0).
        view->SetPosition(place.x * settings.UiRadius, place.y * settings.UiRadius, 0.0f);
        view->SetTransparency(base * curve);
        view->SetImage(icon->hasIcon() ? icon->icon().Sprite.lock() : nullptr);
        view->SetRotation(icon->hasRotation() ? icon->rotation().Angle : 0.0f);
        const Platform::Vector2 pivot = icon->hasPivot() ? icon->pivot().Vector : Platform::Vector2(0.5f, 0.5f);
        view->SetPivot(pivot.x, pivot.y);
        const Platform::Vector2 scale = icon->hasScale() ? icon->scale().Vector : Platform::Vector2(1.0f, 1.0f);
        view->SetScale(scale.x, scale.y);
    }
}

// The rim pointer.

QuestArrowToRadarSystem::QuestArrowToRadarSystem(const QuestArrowToRadarSystemNeeds& needs)
    : Keeps(needs), _pointer(_icons.Find(std::string(PointerIcon))),
      _arrows(_radar.GetGroup(
          RadarMatcher::AllOf({RadarComponentsLookup::QuestArrow, RadarComponentsLookup::RadarIconBehaviour}))) {}

void QuestArrowToRadarSystem::Execute() {
    if (!_radar.hasRadarSettings()) return;
    const float uiRadius = _radar.radarSettings().UiRadius;
    for (RadarEntity* icon : _arrows.GetEntities(_buffer)) {
        if (!icon->isActive() || !icon->hasDistance() || icon->distance().Normalized < PointerRadius) continue;
        if (!icon->hasPositionNormalized()) continue;
        const Platform::Vector2 offset = icon->positionNormalized().Vector;
        // Measured anew in the plane, as Distance includes height: an icon straight above the
        // centre can be far away yet has length 0.
        const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        if (!(length > 0.0f)) continue; // no direction to point in
        RadarIconBehaviour* view = icon->radarIconBehaviour().Reference.Get();
        if (view == nullptr) continue;
        // Only the direction survives: (3, 4) has length 5 and becomes (0.6, 0.8) times
        // PointerRadius, so the pointer stays on one circle.
        const Platform::Vector2 direction(offset.x / length * PointerRadius, offset.y / length * PointerRadius);
        view->SetPosition(direction.x * uiRadius, direction.y * uiRadius, 0.0f);
        view->SetTransparency(1.0f);
        view->SetImage(_pointer);
        // The angle in degrees, counted from the x axis: a direction straight along y gives 90.
        view->SetRotation(std::atan2(direction.y, direction.x) / DegreesToRadians);
    }
}

// The end of destroyed icons.

RadarDestroyedSystem::RadarDestroyedSystem(const RadarDestroyedSystemNeeds& needs, RadarContext& radar)
    : AReactiveSystem(radar.CreateCollector(RadarMatcher::Destroyed())), Keeps(needs) {}

bool RadarDestroyedSystem::Filter(RadarEntity* entity) { return entity->isDestroyed(); }

void RadarDestroyedSystem::React(std::vector<RadarEntity*>& entities) {
    for (RadarEntity* icon : entities) {
        // The picture goes back first, because the icon's component is what leads to it.
        ReleaseIcon(_provider, *icon);
        icon->Destroy();
    }
}

} // namespace Ui::Hud::Radar
