#pragma once

// Which groups of its generated installer each location and chapter component runs, over the
// installer's type, so the same calls can be driven with stand-in installers.

#include "platform/di/Container.h"

namespace Ecs::Installers::Calls {

template <typename TInstaller>
void Whole(Platform::Di::Container& container) {
    TInstaller::Install(container);
}

template <typename TInstaller>
void NoneGroup(Platform::Di::Container& container) {
    TInstaller::None(container);
}

template <typename TInstaller>
void NormalGroup(Platform::Di::Container& container) {
    TInstaller::Normal(container);
}

// High holds only the building sub-installer: calling it and the sub-installer both would bind
// the building feature twice and run its systems twice a frame.
template <typename TRaidInstaller>
void Raid(Platform::Di::Container& container) {
    TRaidInstaller::High(container);
    TRaidInstaller::None(container);
}

template <typename TCityTutorialInstaller>
void CityTutorial(Platform::Di::Container& container) {
    TCityTutorialInstaller::None(container);
    TCityTutorialInstaller::VeryLow(container);
}

} // namespace Ecs::Installers::Calls
