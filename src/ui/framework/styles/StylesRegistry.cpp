/*
 * Binds the style config, the two button behaviours and both buttons' factories and pools by name.
 * The buttons themselves are not bound, because their factories create them, and a pool takes its
 * own button's factory in its constructor.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButton.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

namespace Registries {

void RegisterStyles(Composition::Registry& registry) {
    registry.Add<Ui::Styles::StyleConfig>("StyleConfig");
    registry.Add<Ui::Styles::UiButtonBehaviour>("UiButtonBehaviour");
    registry.Add<Ui::Styles::UiButtonLocalizedBehaviour>("UiButtonLocalizedBehaviour");
    registry.Add<Ui::Styles::UiButton::Factory>("UiButton.Factory");
    registry.Add<Ui::Styles::UiButton::Pool>("UiButton.Pool");
    registry.Add<Ui::Styles::UiButtonLocalized::Factory>("UiButtonLocalized.Factory");
    registry.Add<Ui::Styles::UiButtonLocalized::Pool>("UiButtonLocalized.Pool");
}

} // namespace Registries
