// The bindable classes of the tutorial overlays and the tutor label.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/guidance/overlays/TutorLabel.h"
#include "ui/guidance/overlays/TutorialPanel.h"
#include "ui/guidance/pointing/TutorialPanelPresenter.h"

namespace Registries {

// Each class is added under a string equal to its class name, and the panels go through AddPanel
// instead of Add. The label's model, panel and initializer reach one another's data through
// TutorLabelPresenter, so they work together only when all three are given the same presenter
// object.
void RegisterOverlays(Composition::Registry& registry) {
    registry.Add<Ecs::Duderos::TutorialPanelPresenter>("TutorialPanelPresenter");
    Tarvesk::Windows::AddPanel<Ui::Hints::TutorialPanel>(registry, "TutorialPanel");
    Tarvesk::Windows::AddPanel<Ui::Hints::MapTutorialPanel>(registry, "MapTutorialPanel");
    registry.Add<Ui::TutorLabel::TutorLabelPresenter>("TutorLabelPresenter");
    registry.Add<Ui::TutorLabel::TutorLabelModel>("TutorLabelModel");
    Tarvesk::Windows::AddPanel<Ui::TutorLabel::TutorLabelPanel>(registry, "TutorLabelPanel");
    registry.Add<Ui::TutorLabel::TutorLabelPanelInitializer>("TutorLabelPanelInitializer");
}

} // namespace Registries
