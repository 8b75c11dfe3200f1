#pragma once

// The templates of the map's world-canvas points, at the addresses the map's template records give
// them ("Prefabs/WorldCanvas/<name>"): each is the element's rectangle with its view and parts.

namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tween {
class TweenManager;
}

namespace Map::Ui {

// "MapHomePoint": the disc with its button, and the upright child holding the icon.
void BuildMapHomePoint(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop);
// "MapPlayerPosition" and "MutantAttackPoint": the icon and the countdown; the attack's point has
// a button beside its view.
void BuildMapPlayerPosition(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens);
void BuildMutantAttackPoint(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens);
// "EventMarkPosition": the incident's mark and its button.
void BuildEventMarkPosition(Platform::Engine::SceneObject& object);

void RegisterMapPointTemplates(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Engine::FrameLoop& loop);

} // namespace Map::Ui
