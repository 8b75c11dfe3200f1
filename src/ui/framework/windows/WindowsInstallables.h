#pragma once

// The window stack's bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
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

VARNHOLT_INSTALLABLE("WindowsController", Tarvesk::Windows::WindowsController);
VARNHOLT_INSTALLABLE("WindowChangeControllerSystem", Tarvesk::Windows::WindowChangeControllerSystem);
VARNHOLT_INSTALLABLE("OnWindowChangeListener", Tarvesk::Windows::Listeners::OnWindowChangeListener);
VARNHOLT_INSTALLABLE("WindowsInitializer", Tarvesk::Windows::WindowsInitializer);
VARNHOLT_INSTALLABLE("PrebuildWindowsInitializer", Tarvesk::Windows::PrebuildWindowsInitializer);
VARNHOLT_INSTALLABLE("MainWindowOpener", Tarvesk::Windows::MainWindowOpener);
VARNHOLT_INSTALLABLE("MapMainWindowOpener", Tarvesk::Windows::MapMainWindowOpener);
VARNHOLT_INSTALLABLE("PanelObjectBuilderProvider", Tarvesk::Windows::PanelObjectBuilderProvider);
VARNHOLT_INSTALLABLE("MessagePanelParentInitializer", Tarvesk::Windows::MessagePanelParentInitializer);
VARNHOLT_INSTALLABLE("OpenWindowSoundSystem", Ecs::Systems::OpenWindowSoundSystem);
// The options screens' page addresses, a project settings asset read from content.
VARNHOLT_INSTALLABLE("Ui.Windows.OptionsLinks", Ui::Windows::OptionsLinks);
// The simple interface library's services that the gameplay scene's interface installer binds.
VARNHOLT_INSTALLABLE("UiFilterManager", Imra::SimpleUi::UiFilterManager);
VARNHOLT_INSTALLABLE("UiViewFactory", Imra::SimpleUi::UiViewFactory);
VARNHOLT_INSTALLABLE("AudioButtonPanelBuilder", Tarvesk::Windows::AudioButtonPanelBuilder);
VARNHOLT_INSTALLABLE("LabelTimerPanelBuilder", Tarvesk::Windows::LabelTimerPanelBuilder);
VARNHOLT_INSTALLABLE("LocalizationPanelBuilder", Tarvesk::Windows::LocalizationPanelBuilder);
VARNHOLT_INSTALLABLE("ParameterListPanelBuilder", Tarvesk::Windows::ParameterListPanelBuilder);
// The scene's canvases, which every panel and overlay is placed under.
VARNHOLT_INSTALLABLE("CanvasProvider", Ecs::CanvasProvider);
