/*
 * Flies an item icon across the screen and frees its element on arrival. The icon and the
 * destination come through separate listeners: OnIconChanged shows the picture and starts the
 * tween, while both OnDuderoTargetChanged overloads only find an end point and pass it to Fly,
 * which writes the tween's two named values. Completed ends the round by recycling the element and
 * hiding the object.
 */
#include "ui/hud/worldcanvas/LootMessageBehaviour.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameListeners.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include <string>

namespace Ecs::WorldCanvas {

void LootMessageBehaviour::Link(WorldCanvasEntity& entity) {
    _entity.Reset(&entity);
    entity.ReplaceOnIconChangedListener(::Ecs::Games::BehaviourListener<IOnIconChangedListener>(*this));
    entity.ReplaceOnDuderoTargetChangedListener(::Ecs::Games::BehaviourListener<IOnDuderoTargetChangedListener>(*this));
    if (TweenBehaviour* tween = _tween.Get()) tween->Subscribe([this] { Completed(); });
    if (entity.hasIcon()) OnIconChanged(entity);
    // A target given before the object existed reached no listener: the target's system resolves it
    // again this frame.
    if (entity.hasDuderoTarget()) entity.ReplaceDuderoTarget(std::string(entity.duderoTarget().Dudero));
}

void LootMessageBehaviour::OnIconChanged(WorldCanvasEntity& entity) {
    // The element does not keep the sprite alive, so lock may give null; the object is then
    // switched off and no flight starts.
    const Platform::Ui::SpriteRef sprite = entity.icon().Sprite.lock();
    Owner().SetActive(sprite != nullptr);
    if (Platform::Ui::Image* image = _image.Get()) image->SetSprite(sprite);
    if (sprite == nullptr) return;
    if (TweenBehaviour* tween = _tween.Get()) tween->Play(entity.hasDelay() ? entity.delay().Value : 0.0f);
}

void LootMessageBehaviour::OnDuderoTargetChanged(WorldCanvasEntity&, DuderoEntity& target) {
    Platform::Vector3 destination;
    // A target without a RectTransform, or whose reference is gone, leaves the default vector as
    // destination.
    if (target.hasRectTransform()) {
        if (const Platform::Ui::RectTransform* rect = target.rectTransform().Reference.Get())
            destination = Platform::Engine::PoseOf(rect->Owner()).position;
    }
    Fly(destination);
}

void LootMessageBehaviour::OnDuderoTargetChanged(WorldCanvasEntity& canvasTarget) {
    Fly(canvasTarget.hasPosition() ? canvasTarget.position().Vector : Platform::Vector3());
}

Platform::Vector3 LootMessageBehaviour::ScreenMiddle() const {
    const auto* canvas = Owner().GetBehaviourInParent<Platform::Ui::Canvas>();
    if (canvas == nullptr) return {};
    // The root canvas is measured, not a nested one: 1920 by 1080 pixels give (960, 540, 0).
    const Platform::Rect screen = canvas->RootCanvas().PixelRect();
    return {screen.width * 0.5f, screen.height * 0.5f, 0.0f};
}

void LootMessageBehaviour::Fly(const Platform::Vector3& destination) {
    TweenBehaviour* tween = _tween.Get();
    if (tween == nullptr) return;
    // The start is measured again for each destination, so it follows a changed canvas size.
    tween->SetValue(TweenValue{From, ScreenMiddle(), 0.0f});
    tween->SetValue(TweenValue{To, destination, 0.0f});
}

void LootMessageBehaviour::Completed() {
    if (_entity == nullptr || !_entity->isEnabled()) return;
    _entity->isRecycle(true);
    Owner().SetActive(false);
}

} // namespace Ecs::WorldCanvas
