#include "composition/ProjectComposition.h"

#include "ai/fsm/FsmDependencies.h"
#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ai/npc/trees/TreeTable.h"
#include "composition/ContentLocalization.h"
#include "composition/GameContent.h"
#include "composition/ProjectContent.h"
#include "composition/ProjectEcsInstaller.h"
#include "composition/ProjectInstaller.h"
#include "composition/ProjectPrefabsInstaller.h"
#include "composition/ProjectSettingsInstaller.h"
#include "composition/ScenesInstaller.h"
#include "composition/TradeInstaller.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "debug/views/UiLog.h"
#include "persistence/saves/upgrade/LegacyStoreSettings.h"
#include "platform/di/ProjectTemplate.h"
#include "services/aliases/AliasInstaller.h"
#include "services/analytics/AttributionSettings.h"
#include "startup/project/LoadSceneBehaviour.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <string>
#include <utility>

namespace Ecs::Bootstrap {

std::vector<ProjectPart> ProjectParts(const ProjectInputs& inputs) {
    auto prefabs = std::make_shared<Ecs::ProjectPrefabsInstaller>();
    inputs.Project.FillPrefabs(*prefabs);
    auto settings = std::make_shared<Ecs::ProjectSettingsInstaller>();
    inputs.Project.FillSettings(*settings);
    auto trade = std::make_shared<Ecs::TradeInstaller>();
    inputs.Project.FillTrade(*trade);
    std::vector<ProjectPart> parts{
        {"Engine", std::make_shared<EngineBindingsInstaller>(inputs.Engine)},
        {"Physics", inputs.Physics},
        // Right after the engine: the texts and the font of the starting language are in before
        // any later service or screen shows text.
        {"Localization",
         ContentLocalizationInstaller(inputs.Localization, inputs.Engine.assets, inputs.ResourcesFolder)},
        {"ProjectEcs", std::make_shared<Ecs::ProjectEcsInstaller>()},
        {"Project", std::make_shared<Ecs::ProjectInstaller>()},
        {"ProjectPrefabs", std::move(prefabs)},
        {"ProjectSettings", std::move(settings)},
        // The store's catalogue and inventory, after the configuration assets they are made from.
        {"Trade", std::move(trade)},
        // The alias maps over the store's item table, poured when the project's services initialize.
        {"Aliases", std::make_shared<Aliases::AliasInstaller>()},
        {"LegacyStore", inputs.Project.LegacyStore},
        {"Attribution", inputs.Project.Attribution},
        // The blueprints' conditions keep a reference to the dependencies they were read against.
        {"FsmDependencies", inputs.Project.FsmDependencies},
        {"TreeDependencies", inputs.Project.TreeDependencies},
        {"Trees", inputs.Project.Trees},
        {"Actions", inputs.Project.Actions},
        {"Animations", inputs.Project.Animations},
        // The in-game log lives for the whole run; each play scene empties it as it starts.
        {"UiLog", std::make_shared<Ui::DebugView::UiLogInstaller>()},
        {"SceneList", inputs.SceneList},
        {"Scenes", std::make_shared<Ecs::ScenesInstaller>()},
    };
    for (const auto& extra : inputs.Extra) parts.push_back({"Extra", extra});
    return parts;
}

std::shared_ptr<Platform::Di::ProjectTemplate> BuildProjectTemplate(const ProjectInputs& inputs) {
    auto projectTemplate =
        std::make_shared<Platform::Di::ProjectTemplate>(std::string(Zelk::LoadSceneBehaviour::ProjectTemplateKey));
    for (ProjectPart& part : ProjectParts(inputs)) projectTemplate->Add(std::move(part.Installer));
    return projectTemplate;
}

ProjectInputs GameProjectInputs(const GameContent& content, EngineServices engine,
                                std::shared_ptr<Platform::Di::IInstaller> physics,
                                const std::filesystem::path& resourcesFolder) {
    return ProjectInputs{
        engine, content.Project, content.Localization, resourcesFolder, std::move(physics), content.SceneList, {}};
}

} // namespace Ecs::Bootstrap
