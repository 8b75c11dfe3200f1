/*
 * Turns hits on the player into a fading overlay. BloodPanelSystem reacts to applied damage and
 * writes a random float to the overlay element, BloodPanel listens to that float and passes it to
 * its view, and the view fades its canvas group frame by frame. The element's float is the only
 * link between the system and the panel.
 */
#include "ui/hud/panels/BloodPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "platform/core/Random.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/PanelParts.h"

#include <algorithm>
#include <string>

namespace Ui::Hud {

void BloodPanelView::Increase(float value) {
    // A weaker hit never dims a running flash: at 0.8, a hit of 0.3 keeps 0.8 and only restarts
    // the fade.
    _current = std::min(std::max(value, _current), 1.0f);
    _timeout = _duration;
    // A step already running picks up the new timeout, so it is not started twice.
    if (!_step.IsRunning()) _step.Start(_loop, [this] { Step(); });
}

void BloodPanelView::SetImmediately(float value) {
    _current = value;
    Alpha(value);
    _step.Stop();
    _timeout = 0.0f;
}

void BloodPanelView::OnDisable() {
    _step.Stop();
    UiElementsView::OnDisable();
}

void BloodPanelView::Step() {
    // Game time: the fade stands still while the game is paused.
    _timeout -= _loop.Time().DeltaTime();
    if (_timeout <= 0.0f) {
        SetImmediately(0.0f);
        return;
    }
    // The curve is read at the elapsed share. With a duration of 1, a timeout of 0.25 and the
    // default line, it gives 0.25 at 0.75; times a flash of 0.8, the alpha is 0.2.
    Alpha(_curve.Evaluate(1.0f - _timeout / _duration) * _current);
}

void BloodPanelView::Alpha(float alpha) {
    if (Platform::Ui::CanvasGroup* group = Group.Get()) group->Alpha(alpha);
}

BloodPanel::~BloodPanel() { Dispose(); }

DuderoEntity* BloodPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    BloodPanelView& view = Detail::LoadedView<BloodPanelView>(*this);
    DuderoEntity* element = CreateOwnElement(context, parent);
    view.BuildHierarchy(*element);
    element->isActive(parent->isActive());
    element->AddFloat(0.0f);
    element->AddOnFloatChangedListener(this);
    view.SetImmediately(0.0f);
    return element;
}

void BloodPanel::OnFloatChanged(DuderoEntity& element) {
    if (auto* view = GetView<BloodPanelView>()) view->Increase(element.float_().Value);
}

void BloodPanel::Dispose() {
    DuderoEntity* element = UiElement();
    // Removes the listener only if it is this panel, so a repeated call does nothing.
    if (element != nullptr && element->hasOnFloatChangedListener() &&
        element->onFloatChangedListener().Reference == this)
        element->RemoveOnFloatChangedListener();
}

BloodPanelSystem::BloodPanelSystem(const BloodPanelSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::AppliedDamage())), Keeps(needs), _name(ElementName) {}

bool BloodPanelSystem::Filter(UmpireEntity* entity) {
    return entity->isPlayer() && entity->hasAppliedDamage() && entity->appliedDamage().List != nullptr &&
           !entity->appliedDamage().List->empty();
}

void BloodPanelSystem::React(std::vector<UmpireEntity*>& entities) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        // Looked up on each pass; without an overlay the hit is dropped.
        DuderoEntity* overlay = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, _name);
        if (overlay != nullptr) overlay->ReplaceFloat(_random.Range(0.25f, 1.0f));
    }
}

} // namespace Ui::Hud
