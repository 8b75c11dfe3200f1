#pragma once

// The services the plan's loading asks for, and the least forms of those whose owners come later.

#include "ecs/ContextProviders.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "services/localization/LocalizedBehaviours.h"
#include "world/structures/plan/PlanBehaviours.h"
#include "world/structures/presets/PlanDatabaseAsset.h"

#include <functional>
#include <string>

namespace Ecs::Structures {

// Instantiates a preset's template under an area's transform.
class IPlanPrefabFactory {
public:
    virtual ~IPlanPrefabFactory() = default;
    virtual Platform::Engine::SceneObject& Instantiate(const PlanTemplate& plan,
                                                       Platform::Engine::SceneObject& parent) = 0;
};

// What PlanPrefabFactory keeps.
struct PlanPrefabFactoryNeeds {
    Zelk::Localization::ILocalizedBehaviourFactory& _localizers;
};

// The new copy goes under the parent, named after the template; every localized text in it, also on
// switched-off objects, is constructed with the project's factory so it draws its row.
class PlanPrefabFactory final : public IPlanPrefabFactory, private Platform::Di::Keeps<PlanPrefabFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanPrefabFactory>;

    using Keeps::Keeps;

    Platform::Engine::SceneObject& Instantiate(const PlanTemplate& plan,
                                               Platform::Engine::SceneObject& parent) override;
};

class IPlanPresetProvider {
public:
    virtual ~IPlanPresetProvider() = default;
    // The preset of the location the player is in; empty when the player, the location or its preset
    // is not known.
    virtual std::string GetPresetName() = 0;
};

// What PlanPresetProvider keeps.
struct PlanPresetProviderNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
};

class PlanPresetProvider final : public IPlanPresetProvider, private Platform::Di::Keeps<PlanPresetProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanPresetProvider>;

    using Keeps::Keeps;

    std::string GetPresetName() override;
};

// Builds every structure's actions from the location's preset.
class IStructureActionsBuilder {
public:
    virtual ~IStructureActionsBuilder() = default;
    virtual void Initialize() = 0;
    virtual void Build(StructureEntity& entity) = 0;
};

} // namespace Ecs::Structures
