// The bindable classes of the test-helper panel.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/testhelpers/TestHelperPanel.h"

namespace Registries {

void RegisterTestHelpers(Composition::Registry& registry) {
    registry.Add<Ui::TestHelperPanelPresenter>("TestHelperPanelPresenter");
    Tarvesk::Windows::AddPanel<Ui::TestHelpers::TestHelperPanel>(registry, "TestHelperPanel");
}

} // namespace Registries
