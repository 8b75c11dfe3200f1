// Start-up's bindable classes: context providers and the start-up tables (the pools
// and scenes are in StartupRegistry3.cpp).

#include "core/time/Clock.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/catalog/Registration.h"
#include "startup/PauseProvider.h"
#include "startup/TickerSystem.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/inventory/StartingInventoryProcessor.h"
#include "startup/project/CultureFix.h"
#include "startup/project/EngineCallbackReceiverBehaviour.h"

namespace Registries {

// Fills the registry it is given and keeps no state. Each call ties one type to one text key; the
// keys match those of StartupInstallables.h wherever a class is listed in both, and none of them
// is used again in RegisterStartup2.
void RegisterStartup(Composition::Registry& registry) {
    registry.Add<Shared::SoundContextProvider>("SoundContextProvider");
    registry.Add<Shared::OffersContextProvider>("OffersContextProvider");
    registry.Add<Shared::TutorialContextProvider>("TutorialContextProvider");
    registry.Add<Shared::LootboxContextProvider>("LootboxContextProvider");
    registry.Add<Shared::IncidentContextProvider>("IncidentContextProvider");
    registry.Add<Shared::RaidContextProvider>("RaidContextProvider");
    registry.Add<Shared::SceneContextProvider>("SceneContextProvider");
    // From here on the classes are no longer context providers, and their namespaces vary.
    registry.Add<Ecs::Clock>("Clock");
    registry.Add<Ecs::Installers::EngineCallbackReceiverBehaviour>("EngineCallbackReceiverBehaviour");
    registry.Add<Zelk::CultureFix>("CultureFix");
    registry.Add<Ecs::Databases::ContainerSettings>("ContainerSettings");
    registry.Add<Ecs::Databases::CellProductSettings>("CellProductSettings");
    registry.Add<Ecs::Databases::StartingInventory>("StartingInventory");
    registry.Add<Ecs::Umpire::Systems::StartingInventoryProcessor>("StartingInventoryProcessor");
    // PauseProvider implements IPauseProvider, the interface through which MainBootstrap pauses
    // and resumes around its Reset.
    registry.Add<Ecs::Bootstrap::PauseProvider>("PauseProvider");
    registry.Add<Ecs::TickerSystem>("TickerSystem");
    // These last two keys spell out the namespace with dots, unlike the short keys above. The text
    // has to stay letter for letter the same as in StartupInstallables.h, or the two lists name
    // the class differently.
    registry.Add<Ecs::Umpire::Systems::StartingInventoryAsset>("Ecs.Umpire.Systems.StartingInventoryAsset");
    registry.Add<Ecs::Databases::ContainerSettingsDatabase>("Ecs.Databases.ContainerSettingsDatabase");
}

} // namespace Registries
