/*
 * Shows a power number and an upgrade arrow on a HUD element and opens the combat-power window on
 * a click. Data enters through the reactive system, which copies the player's power into the
 * presenter; the listeners set up in BindViews write it to the element. A click runs the other
 * way: the button fires a presenter event, which BindModels has tied to the model.
 */
#include "ui/hud/panels/PowerBarPanel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "ui/combatpower/CombatPowerPanel.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/HudPanels.h"

namespace Ui::Hud {

void PowerBarPanelModel::OpenPowerWindow() {
    _opener.OpenWindow<::Ui::CombatPowerPanel::CombatPowerWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

std::string PowerBarPanel::ElementName() const {
    const DuderoEntity* element = UiElement();
    return element != nullptr ? element->name().Value : std::string();
}

void PowerBarPanel::BindViews(DuderoContext& context) {
    _context = &context;
    _presenter.Power.Subscribe(Dudero::Delegate<void(const std::int32_t&)>::Of(
                                   *this,
                                   [this](const std::int32_t& power) {
                                       HudElements::SetLabel(*_context, ElementName(), "Power", std::to_string(power));
                                   }),
                               false);
    _presenter.UpgradeArrowActive.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(*this,
                                                [this](const bool& active) {
                                                    // One flag drives both booleans, so the arrow and
                                                    // its scale cannot disagree.
                                                    const std::string name = ElementName();
                                                    HudElements::SetBoolean(*_context, name, "UpgradeArrow", active);
                                                    HudElements::SetBoolean(*_context, name, "ArrowScale", active);
                                                }),
        false);
    // Without this child the panel still shows its numbers but takes no click.
    if (DuderoEntity* button = HudElements::Child(context, ElementName(), "OpenPowerWindowButton")) {
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(
            *button, [this](DuderoEntity&) { _presenter.OpenPowerWindow.Fire(); });
    }
}

void PowerBarPanel::BindModels() {
    _presenter.OpenPowerWindow.Subscribe(Dudero::Delegate<void()>::Bind<&PowerBarPanelModel::OpenPowerWindow>(_model));
}

// Sends the stored number again without changing it, so the label is drawn even if power was set
// before the panel was bound.
void PowerBarPanel::Activate() { _presenter.Power.Fire(); }

PowerChangedUpdateSystem::PowerChangedUpdateSystem(const PowerChangedUpdateSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Power())), Keeps(needs) {}

// React reads power() unchecked, so hasPower is its precondition; isPlayer keeps other entities'
// power off the bar.
bool PowerChangedUpdateSystem::Filter(UmpireEntity* entity) { return entity->hasPower() && entity->isPlayer(); }

void PowerChangedUpdateSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) _presenter.Power.Value(entity->power().Value);
}

} // namespace Ui::Hud
