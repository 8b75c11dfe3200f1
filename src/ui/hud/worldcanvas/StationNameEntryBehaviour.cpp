/*
 * Fades a canvas group towards 0 or 1 as the element's flags and on-screen state change, and fits
 * the background to the text. Link registers the object for three kinds of change; a flag or
 * screen change picks a new target and restarts the single tween, while a label change leaves the
 * fade alone. Between OnEnable and OnDisable the frame loop calls Step, the one place in this
 * class that writes the opacity.
 */
#include "ui/hud/worldcanvas/StationNameEntryBehaviour.h"

#include "ecs/Game/GameListeners.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/keys/WorldCanvas/EAliasVisibleFlag.h"

#include <string>

namespace Ecs::WorldCanvas {

StationNameEntryBehaviour::StationNameEntryBehaviour(Platform::Engine::FrameLoop& loop)
    : _loop(loop), _fade(loop.Time()) {
    // The duration is fixed, whatever the distance: a fade from 0.4 to 1 takes 0.2 seconds, just
    // like one from 0 to 1.
    _fade.Duration(FadeDuration);
}

float StationNameEntryBehaviour::TargetOpacity(const WorldCanvasEntity& element) {
    // An element without flags counts as hidden, and the test has to come before flags() is read.
    if (!element.isOnScreen() || !element.hasFlags()) return 0.0f;
    const auto& flags = element.flags();
    if (!flags.IsSet(EAliasVisibleFlag::InActionRadius)) return 0.0f;
    return flags.IsSet(EAliasVisibleFlag::NotNullAlias) ? 1.0f : 0.0f;
}

void StationNameEntryBehaviour::Link(WorldCanvasEntity& entity) {
    // Without this, an element that has no label yet would show whatever text the view held
    // before.
    if (Platform::Ui::Label* text = _text.Get()) text->Text(std::string());
    entity.ReplaceOnLabelChangedListener(::Ecs::Games::BehaviourListener<IOnLabelChangedListener>(*this));
    entity.ReplaceOnFlagsChangedListener(::Ecs::Games::BehaviourListener<IOnFlagsChangedListener>(*this));
    entity.ReplaceOnScreenChangedListener(::Ecs::Games::BehaviourListener<IOnScreenChangedListener>(*this));
    // The flags listener then runs once with what the element holds.
    if (entity.hasFlags()) entity.ReplaceFlags(entity.flags().Values);
    // The label is handed over directly, so the text and the background width are right when Link
    // returns, without waiting for a listener system.
    if (entity.hasLabel()) OnLabelChanged(entity);
}

void StationNameEntryBehaviour::OnLabelChanged(WorldCanvasEntity& entity) {
    Platform::Ui::Label* text = _text.Get();
    if (text == nullptr) return;
    text->Text(entity.label().Value);
    if (Platform::Ui::RectTransform* background = _background.Get()) {
        // The width is measured after the new text is set, since it depends on it: a text 80 wide
        // gives a background of 130. The height stays as it was.
        background->SizeDelta({text->PreferredSize().x + BackgroundPadding, background->SizeDelta().y});
    }
}

void StationNameEntryBehaviour::OnFlagsChanged(WorldCanvasEntity& entity) { FadeTo(entity); }

void StationNameEntryBehaviour::OnScreenChanged(WorldCanvasEntity& entity) { FadeTo(entity); }

void StationNameEntryBehaviour::FadeTo(const WorldCanvasEntity& entity) {
    const Platform::Ui::CanvasGroup* group = _group.Get();
    // Starting from the group's own opacity avoids a jump when a running fade is replaced; a
    // missing group counts as transparent.
    _fade.From = group != nullptr ? group->Alpha() : 0.0f;
    _fade.To = TargetOpacity(entity);
    _fade.Restart();
}

void StationNameEntryBehaviour::Step() {
    if (_fade.IsComplete()) return;
    const float opacity = _fade.Update();
    // The tween has already advanced at this point, so it completes even when the group is gone.
    if (Platform::Ui::CanvasGroup* group = _group.Get()) group->Alpha(opacity);
}

void StationNameEntryBehaviour::OnEnable() {
    // The callback holds a plain pointer to this object, so the step must be stopped before the
    // object goes away.
    _step.Start(_loop, [this] { Step(); });
}

void StationNameEntryBehaviour::OnDisable() { _step.Stop(); }

} // namespace Ecs::WorldCanvas
