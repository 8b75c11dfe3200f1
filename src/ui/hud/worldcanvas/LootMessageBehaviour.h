#pragma once

#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasListeners.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

class DuderoEntity;
class WorldCanvasEntity;

namespace Platform::Ui {
class Image;
}

namespace Ecs::WorldCanvas {

class TweenBehaviour;

// The icon of a picked-up item: it flies from the middle of the screen ("A") to the HUD button or
// the canvas target it was sent to ("B"), then switches itself off and frees its element.
class LootMessageBehaviour final : public Platform::Engine::ABehaviour,
                                   public IWorldCanvasBehaviour,
                                   public IOnIconChangedListener,
                                   public IOnDuderoTargetChangedListener {
public:
    static constexpr const char* From = "A";
    static constexpr const char* To = "B";

    void Link(WorldCanvasEntity& entity) override;
    void OnIconChanged(WorldCanvasEntity& entity) override;
    void OnDuderoTargetChanged(WorldCanvasEntity& element, DuderoEntity& target) override;
    void OnDuderoTargetChanged(WorldCanvasEntity& canvasTarget) override;

    // The middle of the screen, in the canvas's pixels, depth 0.
    Platform::Vector3 ScreenMiddle() const;

    // The template's parts.
    Platform::Engine::Ref<Platform::Ui::Image> _image;
    Platform::Engine::Ref<TweenBehaviour> _tween;

private:
    void Fly(const Platform::Vector3& destination);
    void Completed();

    // The linked element; let go when it is destroyed, so that the entity object reused for another
    // element is never marked.
    Platform::Ecs::EntityRef<WorldCanvasEntity> _entity{"LootMessageBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::WorldCanvas
