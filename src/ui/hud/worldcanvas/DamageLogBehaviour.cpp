#include "ui/hud/worldcanvas/DamageLogBehaviour.h"

#include "ecs/Game/GameListeners.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/core/Random.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include <algorithm>

namespace Ecs::WorldCanvas {

namespace {

double NumberAt(const WorldCanvasEntity& entity, std::size_t index) {
    const auto& values = entity.numbers().Values;
    return values && values->size() > index ? (*values)[index] : 0.0;
}

} // namespace

DamageLogBehaviour::DamageLogBehaviour(Platform::Engine::FrameLoop& loop, Platform::IRandom& random)
    : _loop(loop), _random(random) {}

void DamageLogBehaviour::Link(WorldCanvasEntity& entity) {
    _element.Follow(entity);
    if (Platform::Ui::Label* text = _text.Get()) text->Text(std::string());
    entity.ReplaceOnLabelChangedListener(::Ecs::Games::BehaviourListener<IOnLabelChangedListener>(*this));
    entity.ReplaceOnNumbersChangedListener(::Ecs::Games::BehaviourListener<IOnNumbersChangedListener>(*this));
    if (TweenBehaviour* tween = _tween.Get()) tween->Subscribe([this] { Completed(); });
    // A free element (one made ahead) only takes its text's room: it flies when it is taken and
    // given its hit. Values set before the object existed reached no listener.
    if (entity.isRecycle()) {
        if (entity.hasLabel()) ShowText(entity);
        StartStepping();
        return;
    }
    if (entity.hasLabel()) OnLabelChanged(entity);
    if (entity.hasNumbers()) OnNumbersChanged(entity);
}

void DamageLogBehaviour::ShowText(const WorldCanvasEntity& entity) {
    Platform::Ui::Label* text = _text.Get();
    if (text != nullptr) text->SetCharArray(entity.label().Value);
    if (Platform::Ui::RectTransform* background = _background.Get(); background != nullptr && text != nullptr) {
        background->SizeDelta({text->PreferredSize().x + BackgroundPadding, background->SizeDelta().y});
    }
}

void DamageLogBehaviour::OnLabelChanged(WorldCanvasEntity& entity) {
    ShowText(entity);
    if (TweenBehaviour* tween = _tween.Get()) tween->Play(entity.hasDelay() ? entity.delay().Value : 0.0f);
}

void DamageLogBehaviour::OnNumbersChanged(WorldCanvasEntity& entity) {
    Enabled(true);
    // Drawn in this order, so a seeded source gives the same flight every run.
    const float r = _random.Range(0.5f, 0.9f);
    const float x = r * _random.Range(0.9f, 1.1f) * static_cast<float>(NumberAt(entity, 1));
    const float z = r * _random.Range(0.9f, 1.1f) * static_cast<float>(NumberAt(entity, 2));
    _direction = {x, 0.0f, z};
    _gravity = {0.0f, _random.Range(2.5f, 4.0f), 0.0f};
}

void DamageLogBehaviour::Step(float deltaTime) {
    WorldCanvasEntity* element = _element.Get();
    if (element == nullptr || !Enabled()) return;
    _gravity.y = std::max(_gravity.y - GravityFall * deltaTime, LowestGravity);
    if (!element->hasWorldPosition()) return;
    element->ReplaceWorldPosition(element->worldPosition().Vector + (_direction + _gravity) * deltaTime);
}

void DamageLogBehaviour::Completed() {
    if (WorldCanvasEntity* element = _element.Get()) element->isRecycle(true);
    Enabled(false);
}

void DamageLogBehaviour::OnEnable() { StartStepping(); }

void DamageLogBehaviour::StartStepping() {
    // Subscribed once for the object's life: a number is enabled and disabled with every hit it
    // shows, and a new subscription each time would allocate in the frame of the hit.
    if (!_step.IsRunning())
        _step.Start(_loop, [this] {
            if (IsActiveAndEnabled()) Step(_loop.Time().DeltaTime());
        });
}

} // namespace Ecs::WorldCanvas
