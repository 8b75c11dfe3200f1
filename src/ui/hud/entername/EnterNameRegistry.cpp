// The name entry's bindable classes.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/StandInPresenters.h"
#include "ui/hud/entername/EnterNamePanel.h"
#include "ui/hud/entername/EnterNameWindows.h"

namespace Registries {

// Binds the name entry's model, presenter, panel and both windows under string keys equal to their
// class names. The keys are literals, so renaming a class does not rename its key; the panel goes
// through AddPanel, not Add.
void RegisterEnterName(Composition::Registry& registry) {
    registry.Add<Ui::EnterName::EnterNamePanelPresenter>("EnterNamePanelPresenter");
    registry.Add<Ui::EnterName::EnterNamePanelModel>("EnterNamePanelModel");
    Tarvesk::Windows::AddPanel<Ui::EnterName::EnterNamePanel>(registry, "EnterNamePanel");
    registry.Add<Ui::EnterName::EnterNameWindow>("EnterNameWindow");
    registry.Add<Ui::EnterName::FirstTimeEnterNameWindow>("FirstTimeEnterNameWindow");
}

} // namespace Registries
