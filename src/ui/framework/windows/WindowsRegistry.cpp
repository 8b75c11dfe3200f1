/*
 * Pairs the window stack's types with the string names they are registered under in the
 * composition registry. RegisterWindows is one straight run of Add calls: it has no conditions,
 * reads no settings and keeps nothing itself, so the result depends only on the registry passed
 * in. Type and name are given separately in each call.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/simpleui/UiFilter.h"
#include "ui/framework/simpleui/UiViewFactory.h"
#include "ui/framework/windows/WindowChangeControllerSystem.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/keys/OptionsLinks.h"
#include "ui/framework/windows/listeners/OnWindowChangeListener.h"
#include "ui/framework/windows/listeners/OpenWindowSoundSystem.h"
#include "ui/framework/windows/panels/AsyncPanelFactory.h"
#include "ui/framework/windows/panels/MessagePanelParentInitializer.h"
#include "ui/framework/windows/panels/PanelObjectBuilders.h"

namespace Registries {

// The compiler checks the template argument but not the string, so a misspelt name still builds.
// Renaming a class leaves its registered name as it was, because the name is a literal of its own.
void RegisterWindows(Composition::Registry& registry) {
    registry.Add<Tarvesk::Windows::WindowsController>("WindowsController");
    registry.Add<Tarvesk::Windows::WindowChangeControllerSystem>("WindowChangeControllerSystem");
    registry.Add<Tarvesk::Windows::Listeners::OnWindowChangeListener>("OnWindowChangeListener");
    registry.Add<Tarvesk::Windows::WindowsInitializer>("WindowsInitializer");
    registry.Add<Tarvesk::Windows::PrebuildWindowsInitializer>("PrebuildWindowsInitializer");
    registry.Add<Tarvesk::Windows::MainWindowOpener>("MainWindowOpener");
    registry.Add<Tarvesk::Windows::MapMainWindowOpener>("MapMainWindowOpener");
    registry.Add<Tarvesk::Windows::PanelObjectBuilderProvider>("PanelObjectBuilderProvider");
    registry.Add<Tarvesk::Windows::MessagePanelParentInitializer>("MessagePanelParentInitializer");
    registry.Add<Ecs::Systems::OpenWindowSoundSystem>("OpenWindowSoundSystem");
    // This name carries its namespace prefix, unlike the bare class names around it, so the whole
    // string including the dots is the name.
    registry.Add<Ui::Windows::OptionsLinks>("Ui.Windows.OptionsLinks");
    registry.Add<Imra::SimpleUi::UiFilterManager>("UiFilterManager");
    registry.Add<Imra::SimpleUi::UiViewFactory>("UiViewFactory");
    registry.Add<Tarvesk::Windows::AudioButtonPanelBuilder>("AudioButtonPanelBuilder");
    registry.Add<Tarvesk::Windows::CellDrawerPanelBuilder>("CellDrawerPanelBuilder");
    registry.Add<Tarvesk::Windows::LabelTimerPanelBuilder>("LabelTimerPanelBuilder");
    registry.Add<Tarvesk::Windows::LocalizationPanelBuilder>("LocalizationPanelBuilder");
    registry.Add<Tarvesk::Windows::ParameterListPanelBuilder>("ParameterListPanelBuilder");
    registry.Add<Tarvesk::Windows::ScaleButtonPanelBuilder>("ScaleButtonPanelBuilder");
    registry.Add<Ecs::CanvasProvider>("CanvasProvider");
}

} // namespace Registries
