// The bindable classes of the testers' tools that the shipped scenes name.

#include "debug/testhelpers/PopupTextInput.h"
#include "debug/testhelpers/TestTutorialStep.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterDebugTestHelpers(Composition::Registry& registry) {
    registry.Add<Ui::TestHelpers::PopupTextInputWindow>("PopupTextInputWindow");
    Tarvesk::Windows::AddPanel<Ui::TestHelpers::PopupTextInputPanel>(registry, "PopupTextInputPanel");
    registry.Add<Ui::TestHelpers::TestTutorialStep>("TestTutorialStep");
}

} // namespace Registries
