#pragma once

// The windows the City's interface settings asset binds, for ShippedSettingsAssetClasses.h: the
// build-station panel with its cell view, the turret's HUD and the comics, each after the factory of
// its view.

#include "composition/ShippedSettingsAssetTypes.h"

#include <string>
#include <vector>

namespace CompositionTests {

inline std::vector<std::string> CityScreens() {
    using Platform::Di::TypeName;
    return {std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
            std::string(TypeName<Stations::Ui::BuildStationPanel>()),
            std::string(TypeName<Dialogs::BuildStationCellDrawerView>()),
            std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
            std::string(TypeName<Ui::TurretHud::TurretHudPanel>()),
            std::string(TypeName<Tarvesk::Windows::AsyncPanelFactory>()),
            std::string(TypeName<Ui::Comics::ComicsPanel>())};
}

} // namespace CompositionTests
