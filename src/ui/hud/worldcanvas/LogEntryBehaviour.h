#pragma once

#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasListeners.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"

class WorldCanvasEntity;

namespace Platform::Ui {
class Label;
class RectTransform;
} // namespace Platform::Ui
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ecs::WorldCanvas {

class TweenBehaviour;

// A speech or loot line over a creature: its text on a background as wide as the text plus a
// margin. It shows after the element's delay, lives for its Float seconds while its tween runs, and
// then marks the element free for the next line.
class LogEntryBehaviour final : public Platform::Engine::ABehaviour,
                                public IWorldCanvasBehaviour,
                                public IOnLabelChangedListener,
                                public IOnFloatChangedListener {
public:
    static constexpr float BackgroundMargin = 50.0f;

    void Link(WorldCanvasEntity& entity) override;
    void OnLabelChanged(WorldCanvasEntity& entity) override;
    void OnFloatChanged(WorldCanvasEntity& entity) override;

    // The template's parts.
    Platform::Engine::Ref<Platform::Ui::Label> _text;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _background;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _localization;
    Platform::Engine::Ref<TweenBehaviour> _tween;

private:
    void Completed();

    // The linked element; let go when it is destroyed, so that the entity object reused for another
    // element is never marked.
    Platform::Ecs::EntityRef<WorldCanvasEntity> _entity{"LogEntryBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::WorldCanvas
