#include "composition/EcsInstaller.h"

#include "composition/AuraInstaller.h"
#include "composition/GameplayInstaller.h"
#include "composition/MapInstaller.h"
#include "composition/ScenarioInstaller.h"
#include "composition/TalmisInstaller.h"
#include "composition/UiBindingsInstaller.h"
#include "core/ids/InstanceIdGenerator.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/views/DefaultParentBehaviour.h"
#include "core/views/ParentProvider.h"
#include "creatures/sound/SoundDatabases.h"
#include "creatures/sound/SoundSceneSystems.h"
#include "creatures/sound/SoundSystems.h"
#include "economy/store/inventory/TradeInventorySceneListener.h"
#include "ecs/ContextsInstaller.h"
#include "items/entities/clothes/SetStyles.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneHost.h"
#include "startup/MainBootstrap.h"
#include "startup/pools/PoolFactoryProcessor.h"
#include "startup/scenes/InitializeMainCamera.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/UiBindExtensions.h"
#include "ui/framework/simpleui/UiFilter.h"
#include "ui/framework/simpleui/UiViewFactory.h"
#include "ui/stations/BlueprintWindowOpener.h"
#include "ui/stations/UpgradeItemPanelModel.h"
#include "world/map/clouds/Clouds.h"
#include "world/stations/drawings/DrawingsDatabase.h"

namespace Ecs::Bootstrap {

void EcsInstaller::InstallBindings(Platform::Di::Container& container) {
    ContextsInstaller::InstallBindings(container, _name);
    InstallSystems(container, true);
    container.Bind<MainBootstrap>().InterfacesOnly().WithArguments(NameContainer{_name}).NonLazy();
}

void EcsInstaller::TurnOffVerticalSync(Platform::Di::Container& container) {
    container.Resolve<Platform::Engine::IApplication>().VSyncCount(0);
}

void EcsInstaller::BindParent(Platform::Di::Container& container, bool moveToMainScene) {
    Platform::Engine::SceneObject& parent = container.Resolve<Platform::Engine::SceneHost>().CreateObject(_name);
    parent.AddBehaviour<Views::DefaultParentBehaviour>();
    // With no main scene loaded the parent stays in the scene it was made in, which still holds it.
    if (moveToMainScene) (void)container.Resolve<Zelk::Extensions::SceneObjectExtensions>().MoveToMainScene(parent);
    container.BindInstance(parent).NonLazy();
    container.Bind<Views::ParentProvider>();
    container.Bind<Gaming::InstanceIdGenerator>().As<Zelk::IdGenerator::IIdGenerator<InstanceId>>().InterfacesOnly();
}

void EcsInstaller::BindHelpers(Platform::Di::Container& container) {
    BindParent(container, true);
    container.Bind<InitializeMainCamera>().InterfacesOnly().NonLazy();
}

void EcsInstaller::BindComicsHelpers(Platform::Di::Container& container) { BindParent(container, false); }

void EcsInstaller::BindSceneSounds(Platform::Di::Container& container) {
    container.Bind<Sound::SceneSounds>();
    container.Bind<Sound::PlaySceneThemeSystem>();
    container.Bind<Sound::CreateClipSystem>();
    container.Bind<Sound::SoundPlaySystem>();
    container.Bind<Sound::SoundPlayFacade>();
    container.Bind<Sound::MusicSoundProvider>();
    container.Bind<Sound::GameplaySoundProvider>();
}

} // namespace Ecs::Bootstrap

namespace Ecs::Installers {

namespace {

// The scene's storage change system hears its own container's listeners only; this one hands the
// trade-count changes to the project's trade inventory, which writes them.
void BindTradeInventoryListener(Platform::Di::Container& container) {
    container.Bind<TradeImplementation::TradeInventorySceneListener>().InterfacesOnly();
}

// The bonus-set model draws a set with the style configuration's style for it.
void BindSetStyles(Platform::Di::Container& container) {
    container.Bind<Ecs::Storekeeper::StyleConfigSetStyles>().InterfacesOnly();
}

// A location's popups reach its blueprints window; the project's opener (the map's) refuses. The
// level-up row asks the drawings table which blueprints a drawing unlocks (a list, so bound where
// the row is).
void BindBlueprintScreens(Platform::Di::Container& container) {
    container.Bind<Stations::Ui::BlueprintWindowOpener>().InterfacesOnly();
    container.Bind<Ui::Drawings::DrawingsOfBlueprints>().InterfacesOnly();
}

} // namespace

void GameplayEcsInstaller::InstallSystems(Platform::Di::Container& container, bool) {
    BindHelpers(container);
    TurnOffVerticalSync(container);
    BindTradeInventoryListener(container);
    BindSetStyles(container);
    BindBlueprintScreens(container);
    GameplayInstaller::Install(container);
    AuraInstaller::Install(container);
    // The dialogue language beside the verbs the gameplay installer bound: its library is built from them.
    TalmisInstaller::Install(container);
    // The scenario machines, after the gameplay and aura systems.
    ScenarioInstaller::Install(container);
}

void MapEcsInstaller::InstallSystems(Platform::Di::Container& container, bool) {
    BindHelpers(container);
    container.Bind<Imra::SimpleUi::UiViewFactory>();
    container.Bind<Zelk::PoolFactoryProcessor>();
    Imra::SimpleUi::UiBindExtensions::BindUiSignals(container, Imra::SimpleUi::EWindowLayer::Local);
    container.Bind<Imra::SimpleUi::UiFilterManager>();
    TurnOffVerticalSync(container);
    BindTradeInventoryListener(container);
    BindSetStyles(container);
    MapInstaller::Install(container);
    // The clouds' controller, which the map's list leaves out: bound here so that clouds drift.
    container.Bind<Map::Clouds::MapCloudsController>();
    TalmisInstaller::Install(container);
    // The scenario machines, after the map's systems.
    ScenarioInstaller::Install(container);
}

void ComicsEcsInstaller::InstallSystems(Platform::Di::Container& container, bool) {
    BindComicsHelpers(container);
    BindSceneSounds(container);
}

void CharacterInstaller::InstallSystems(Platform::Di::Container& container, bool) {
    TurnOffVerticalSync(container);
    BindSceneSounds(container);
}

void UiInstaller::InstallBindings(Platform::Di::Container& container) {
    Imra::SimpleUi::UiBindExtensions::BindUiSignals(container, Imra::SimpleUi::EWindowLayer::Local);
    UiBindingsInstaller::Install(container);
}

void ComicsUiInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Resolve<Platform::Engine::IApplication>().VSyncCount(0);
    container.Bind<Imra::SimpleUi::UiViewFactory>();
}

} // namespace Ecs::Installers
