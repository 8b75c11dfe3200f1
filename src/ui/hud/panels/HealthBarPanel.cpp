/*
 * Carries the health figures from the presenter to the panel's element and lets the container
 * follow the position state. BindViews stores the context and the element's name, which the
 * callbacks read, and then subscribes; Activate fires each property so that values stored before
 * the binding are drawn too.
 */
#include "ui/hud/panels/HealthBarPanel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "services/logging/NumberText.h"
#include "ui/framework/windows/common/PanelParts.h"

namespace Ui::Hud {

void HealthBarPanel::BindViews(DuderoContext& context) {
    _context = &context;
    // The element must exist by now, as it is read without a check. The callbacks find their
    // target through this copied name.
    _name = UiElement()->name().Value;
    _presenter.HealthProgress.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(
            *this,
            [this](const float& progress) { HudElements::SetFloat(*_context, _name, "HealthProgress", progress); }),
        false);
    _presenter.HealthMaximum.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(*this,
                                                 [this](const float& maximum) {
                                                     // The element takes the maximum as text, so the
                                                     // number is formatted here; the progress above goes
                                                     // in as a float.
                                                     HudElements::SetString(*_context, _name, "HealthMaximum",
                                                                            Logging::NumberText(maximum));
                                                 }),
        false);
    _presenter.HealthValue.Subscribe(Dudero::Delegate<void(const float&)>::Of(*this,
                                                                              [this](const float& value) {
                                                                                  HudElements::SetString(
                                                                                      *_context, _name, "HealthCurrent",
                                                                                      Logging::NumberText(value));
                                                                              }),
                                     false);
    StatePositions::Follow(*this, _presenter.StatePosition, [this]() -> Platform::Ui::RectTransform& {
        return Detail::Part(Detail::LoadedView<HealthBarPanelView>(*this).Container, *this, "Container");
    });
}

// Needs the subscriptions of BindViews in place, or the fired values would reach no callback of
// this panel.
void HealthBarPanel::Activate() {
    _presenter.HealthProgress.Fire();
    _presenter.HealthMaximum.Fire();
    _presenter.HealthValue.Fire();
    _presenter.StatePosition.Fire();
}

} // namespace Ui::Hud
