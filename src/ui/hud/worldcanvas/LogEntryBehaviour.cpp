/*
 * Shows one text line and frees its element when the tween ends. Link registers the listeners and
 * then replays the values already present; from there a new label sets the text, fits the
 * background and starts the tween, whose completion sets the recycle flag.
 */
#include "ui/hud/worldcanvas/LogEntryBehaviour.h"

#include "ecs/Game/GameListeners.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

namespace Ecs::WorldCanvas {

void LogEntryBehaviour::Link(WorldCanvasEntity& entity) {
    _entity.Reset(&entity);
    TweenBehaviour* tween = _tween.Get();
    // A Float set by the message wins; otherwise the tween's own duration becomes the element's.
    if (!entity.hasFloat() && tween != nullptr) entity.ReplaceFloat(tween->Duration());
    entity.ReplaceOnLabelChangedListener(::Ecs::Games::BehaviourListener<IOnLabelChangedListener>(*this));
    entity.ReplaceOnFloatChangedListener(::Ecs::Games::BehaviourListener<IOnFloatChangedListener>(*this));
    if (tween != nullptr) tween->Subscribe([this] { Completed(); });
    // The values set before the object existed reached no listener. The duration first, so that the
    // play the label starts runs for it.
    if (entity.hasFloat()) OnFloatChanged(entity);
    if (entity.hasLabel()) OnLabelChanged(entity);
}

void LogEntryBehaviour::OnLabelChanged(WorldCanvasEntity& entity) {
    const std::string& label = entity.label().Value;
    if (Platform::Ui::Label* text = _text.Get()) {
        text->SetCharArray(label);
        if (Platform::Ui::RectTransform* background = _background.Get()) {
            // Measured after the text is set: a text 120 wide gets a background 170 wide, and the
            // height stays.
            background->SizeDelta({text->PreferredSize().x + BackgroundMargin, background->SizeDelta().y});
        }
    }
    if (TweenBehaviour* tween = _tween.Get()) tween->Play(entity.hasDelay() ? entity.delay().Value : 0.0f);
}

void LogEntryBehaviour::OnFloatChanged(WorldCanvasEntity& entity) {
    if (TweenBehaviour* tween = _tween.Get()) tween->Duration(entity.float_().Value);
}

void LogEntryBehaviour::Completed() {
    // The reference is empty once the element is destroyed, so a late completion marks nothing.
    if (_entity == nullptr || !_entity->isEnabled()) return;
    _entity->isRecycle(true);
}

} // namespace Ecs::WorldCanvas
