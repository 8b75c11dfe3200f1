#pragma once

#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FrameStep.h"
#include "ui/hud/worldcanvas/tweens/MiniTween.h"

class WorldCanvasEntity;

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class CanvasGroup;
class Label;
class RectTransform;
} // namespace Platform::Ui

namespace Ecs::WorldCanvas {

// A station's name over its action icon. It fades in while the station is on screen with the player
// in its action radius and the name not empty, and out otherwise; a fade turned back halfway starts
// from the opacity shown. The fade runs on real time, so it ends while the game is paused too.
class StationNameEntryBehaviour final : public Platform::Engine::ABehaviour,
                                        public IWorldCanvasBehaviour,
                                        public IOnLabelChangedListener,
                                        public IOnFlagsChangedListener,
                                        public IOnScreenChangedListener {
public:
    static constexpr float FadeDuration = 0.2f;
    static constexpr float BackgroundPadding = 50.0f;

    // The loop steps the fade and gives its real time; it lives for the whole run.
    explicit StationNameEntryBehaviour(Platform::Engine::FrameLoop& loop);

    // Whether the element's label is wanted (on screen, the player in the radius) with a name.
    static float TargetOpacity(const WorldCanvasEntity& element);

    void Link(WorldCanvasEntity& entity) override;
    void OnLabelChanged(WorldCanvasEntity& entity) override;
    void OnFlagsChanged(WorldCanvasEntity& entity) override;
    void OnScreenChanged(WorldCanvasEntity& entity) override;

    const MiniTween& Fade() const { return _fade; }
    // One frame of the fade.
    void Step();

    // The template's parts.
    Platform::Engine::Ref<Platform::Ui::Label> _text;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _background;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeTo(const WorldCanvasEntity& entity);

    Platform::Engine::FrameLoop& _loop;
    MiniTween _fade;
    Platform::Ui::FrameStep _step;
};

} // namespace Ecs::WorldCanvas
