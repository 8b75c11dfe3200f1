#pragma once

// The selection ring under a location on the map: it grows in or shrinks away when the location is
// selected or deselected, and pulses while the location is a quest's.

#include "ecs/Map/MapListeners.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/FrameStep.h"
#include "world/map/markers/MapBehaviours.h"
#include "world/map/markers/MapListenerGuard.h"

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Render {
class SpriteRenderer;
}

namespace Ecs::Maps {

// What MapPointSelectorBehaviour keeps.
struct MapPointSelectorBehaviourNeeds {
    Platform::Engine::FrameLoop& _loop;
};

class MapPointSelectorBehaviour final : public AMapChildBehaviour,
                                        public ::Map::IOnColorMapChangedListener,
                                        public ::Map::IOnQuestLocationMapChangedListener,
                                        public ::Map::IOnSelectedMapChangedListener,
                                        private Platform::Di::Keeps<MapPointSelectorBehaviourNeeds> {
public:
    using Keeps::Keeps;

    // The ring's object (its own when unset), its pulse curve over 0..1 and its sprite.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _transform;
    Platform::Tween::AnimationCurve _curve;
    Platform::Engine::Ref<Platform::Render::SpriteRenderer> _sprite;
    bool _isAnimate = false;
    // The pulse clock, seconds.
    float _time = 0.0f;
    // Seconds: the pulse period and the length of the show or hide animation.
    float _lenght = 2.0f;
    // The ring's local scale when linked.
    Platform::Vector3 _original{1.0f, 1.0f, 1.0f};

    // A quest's location or a selected one.
    static bool IsSelected(const MapEntity& entity);

    void Link(MapEntity& entity) override;
    void OnSelectedChanged(MapEntity& entity) override;
    void OnColorChanged(MapEntity& entity) override;
    void OnQuestLocationChanged(MapEntity& entity) override;

    bool IsAnimating() const { return _routine; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Engine::SceneObject& Ring() const;
    void Step();
    void StartRoutine(bool selected);
    // One pass of the show or hide routine: a frame of scaling, or its end.
    void Advance();
    void SetSpriteEnabled(bool enabled) const;

    Platform::Ui::FrameStep _step;
    MapListenerGuard _linked;
    bool _routine = false;
    float _routineTime = 0.0f;
    Platform::Vector3 _from;
    Platform::Vector3 _to;
};

} // namespace Ecs::Maps
