#pragma once

#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/icons/IconRecord.h"
#include "platform/di/Installer.h"
#include "platform/di/SceneObjectBindings.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Composition {
struct ClassBinder;
}

namespace Ecs {

// A behaviour's object template as the asset holds it: what builds a copy, and how the behaviour
// on the copy is bound (its class sits above this area, so the reader of the asset finds both).
struct BehaviourTemplate {
    Platform::Di::ObjectTemplate Template;
    const Composition::ClassBinder* Binder = nullptr;
};

// The template at an address for a behaviour of that class; an empty one (no template or no
// binder) when there is none.
using BehaviourTemplateLookup = std::function<BehaviourTemplate(std::string_view address, std::string_view className)>;

// The interface asset of the gameplay and map scenes: the interface's own icons and the icon sets
// by name, each an array the scene's icon table receives, and the footprints' effect. Its effect
// and panel templates join when their classes exist.
class UiPrefabs final : public Platform::Di::IInstaller {
public:
    std::vector<std::shared_ptr<::Storekeeper::IconsByTheirNameDatabase>> _additionalIcons;
    Ui::IconRecords _icons;
    BehaviourTemplate _footsteps;

    // _icons as an instance, then each of _additionalIcons in order, then FootstepsBehaviour as one
    // shared instance found on a new copy of _footsteps (nothing when the asset names none). The
    // asset must outlive the containers it is installed in.
    void InstallBindings(Platform::Di::Container& container) override;

    // {"Icons": [{"Name", "Sprite": picture name}], "Footsteps" (optional): the footprints' template
    // address}; the additional icon sets and the templates' lookup are given.
    static std::shared_ptr<UiPrefabs>
    Read(const nlohmann::json& document, const std::string& fileName,
         std::vector<std::shared_ptr<::Storekeeper::IconsByTheirNameDatabase>> additionalIcons,
         const BehaviourTemplateLookup& templates = {});

private:
    // The records only name their pictures; the asset keeps them.
    std::vector<::Storekeeper::SpriteHandle> _pictures;
};

} // namespace Ecs
