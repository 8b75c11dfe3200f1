#pragma once

// The components of a location's kind and of a tutorial chapter. Each adds its generated
// composition's groups to the container of the location's visit and binds nothing else, no
// contexts and no runner: its systems run through the gameplay composition's runner of the same
// container, so it must be installed before that container is built.

#include "composition/ArenaInstaller.h"
#include "composition/BaseInstaller.h"
#include "composition/BaseTutorialInstaller.h"
#include "composition/CafeTutorialInstaller.h"
#include "composition/CityInstaller.h"
#include "composition/CityTutorialInstaller.h"
#include "composition/ConvoyInstaller.h"
#include "composition/ForestTutorialInstaller.h"
#include "composition/HouseTutorialInstaller.h"
#include "composition/LocationEcsCalls.h"
#include "composition/RaidInstaller.h"
#include "composition/RegularInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"

namespace Ecs::Installers {

// A component that runs the given groups of its installer.
template <void (*TCalls)(Platform::Di::Container&)>
class ALocationComponent : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) final { TCalls(container); }
};

class BaseEcsInstaller final : public ALocationComponent<&Calls::Whole<BaseInstaller>> {};
// The building sub-installer's bindings, then the raid's own None group; the building binds once.
class RaidEcsInstaller final : public ALocationComponent<&Calls::Raid<RaidInstaller>> {};
class CityEcsInstaller final : public ALocationComponent<&Calls::NoneGroup<CityInstaller>> {};
class ConvoyEcsInstaller final : public ALocationComponent<&Calls::NormalGroup<ConvoyInstaller>> {};

class BaseTutorialEcsInstaller final : public ALocationComponent<&Calls::NoneGroup<BaseTutorialInstaller>> {};
class CityTutorialEcsInstaller final : public ALocationComponent<&Calls::CityTutorial<CityTutorialInstaller>> {};
class ForestTutorialEcsInstaller final : public ALocationComponent<&Calls::NoneGroup<ForestTutorialInstaller>> {};
class HouseTutorialEcsInstaller final : public ALocationComponent<&Calls::NoneGroup<HouseTutorialInstaller>> {};
class CafeTutorialEcsInstaller final : public ALocationComponent<&Calls::NoneGroup<CafeTutorialInstaller>> {};

} // namespace Ecs::Installers

namespace Ecs::Uncommon {

class ArenaEcsInstaller final : public Installers::ALocationComponent<&Installers::Calls::NoneGroup<ArenaInstaller>> {};
class RegularEcsInstaller final
    : public Installers::ALocationComponent<&Installers::Calls::NoneGroup<RegularInstaller>> {};

} // namespace Ecs::Uncommon
