#pragma once

// The project template, wired once: the main job and the start-up fixture both build theirs here, so
// the order its installers run in (which is the project's binding and run order) lives in one place.

#include "startup/project/EngineBindingsInstaller.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform::Di {
class IInstaller;
class ProjectTemplate;
} // namespace Platform::Di

namespace Zelk::Localization {
class LocalizationData;
}

namespace Ecs::Bootstrap {

struct GameContent;
struct ProjectContent;

// What the project template is made of beyond the composition's own installers.
struct ProjectInputs {
    EngineServices Engine;
    // The configuration assets, which the prefabs, settings and trade installers are filled from.
    const ProjectContent& Project;
    // The languages offered; the starting language's texts load from ResourcesFolder.
    std::shared_ptr<Zelk::Localization::LocalizationData> Localization;
    std::filesystem::path ResourcesFolder;
    // The location's physics, which sight lines and layer changes ask.
    std::shared_ptr<Platform::Di::IInstaller> Physics;
    // The scene list the scenes installer reads (with whatever must be in place before it).
    std::shared_ptr<Platform::Di::IInstaller> SceneList;
    // Installed after everything else, in order.
    std::vector<std::shared_ptr<Platform::Di::IInstaller>> Extra;
};

// One installer of the template with the name of its place in the order.
struct ProjectPart {
    std::string_view Name;
    std::shared_ptr<Platform::Di::IInstaller> Installer;
};

// The parts in the template's order: the engine, the location's physics, the texts, the project's
// entity world, the project services, the configuration assets, the store's catalogue and
// inventory, the aliases, the legacy store's settings, the state machines' dependencies, the action
// sets, the animations and the in-game log, then scene loading, which outlives every location; the
// extra ones last.
std::vector<ProjectPart> ProjectParts(const ProjectInputs& inputs);

// Those parts as the template the start scene's load step builds the project container from.
std::shared_ptr<Platform::Di::ProjectTemplate> BuildProjectTemplate(const ProjectInputs& inputs);

// The main job's inputs: the content it read and checked, over its engine and its location's physics.
ProjectInputs GameProjectInputs(const GameContent& content, EngineServices engine,
                                std::shared_ptr<Platform::Di::IInstaller> physics,
                                const std::filesystem::path& resourcesFolder);

} // namespace Ecs::Bootstrap
