#include "composition/SceneRegistration.h"

#include "composition/EcsInstaller.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"
#include "startup/project/ContainerHost.h"
#include "startup/views/GameTemplates.h"

#include <algorithm>
#include <memory>

namespace Ecs::Scenes {

namespace {

constexpr std::string_view Kinds[] = {"Gameplay", "Map", "Location", "Loading"};

bool IsManager(std::string_view kind) { return kind == "Gameplay" || kind == "Map"; }

const ::Databases::TableSchema<SceneDescription>& Schema() {
    static const auto schema = ::Databases::TableSchema<SceneDescription>()
                                   .Id("Address", &SceneDescription::Address)
                                   .Field("Kind", &SceneDescription::Kind)
                                   .Optional("Name", &SceneDescription::Name)
                                   .Optional("Objects", &SceneDescription::Objects);
    return schema;
}

std::vector<SceneDescription> Checked(std::vector<SceneDescription> scenes, const std::string& fileName) {
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const SceneDescription& scene = scenes[i];
        if (std::find(std::begin(Kinds), std::end(Kinds), scene.Kind) == std::end(Kinds)) {
            throw Platform::DataException(
                ::Databases::Content::Where(fileName, i, "\"" + scene.Address + "\"", "Kind") + "unknown kind \"" +
                scene.Kind + "\"");
        }
    }
    return scenes;
}

const SceneDescription* Find(const std::vector<SceneDescription>& scenes, std::string_view address) {
    for (const SceneDescription& scene : scenes) {
        if (scene.Address == address) return &scene;
    }
    return nullptr;
}

void Require(const std::vector<SceneDescription>& scenes, std::string_view address, bool manager,
             const Installers::SceneEntry& row) {
    const SceneDescription* scene = Find(scenes, address);
    const std::string what = "[SceneRegistration] The scene list's row \"" + row.Scene.ToString() + "\" names the " +
                             (manager ? "manager" : "location") + " scene \"" + std::string(address) + "\"";
    if (scene == nullptr) throw Platform::Exception(what + ", which is not described");
    if (manager ? !IsManager(scene->Kind) : scene->Kind != "Location") {
        throw Platform::Exception(what + ", which is a \"" + scene->Kind + "\" scene");
    }
}

std::shared_ptr<Platform::Di::IInstaller> EcsInstallerOf(const SceneDescription& scene) {
    if (scene.Kind == "Gameplay") return std::make_shared<Installers::GameplayEcsInstaller>(scene.Name);
    return std::make_shared<Installers::MapEcsInstaller>(scene.Name);
}

// A manager scene's container: its ECS installer, then the template list its views come from.
Bootstrap::SceneInstallers ManagerInstallers(const SceneDescription& scene) {
    return Bootstrap::SceneInstallers{
        {EcsInstallerOf(scene), std::make_shared<PrefabRecordList>(Views::GameTemplateRecords())}};
}

} // namespace

std::vector<SceneDescription> SceneRegistration::Load(const std::filesystem::path& file) {
    const std::string fileName = file.generic_string();
    return Checked(::Databases::ContentTable<SceneDescription>::Load(file, Schema()).Rows(), fileName);
}

std::vector<SceneDescription> SceneRegistration::Parse(std::string_view text, std::string fileName) {
    auto rows = ::Databases::ContentTable<SceneDescription>::Parse(text, fileName, Schema()).Rows();
    return Checked(std::move(rows), fileName);
}

void SceneRegistration::Register(Platform::Engine::AssetSystem& assets, const std::vector<SceneDescription>& scenes,
                                 const Installers::ScenesDatabaseAsset& list) {
    for (const Installers::SceneEntry& row : list.List) {
        Require(scenes, row.Scene.ToString(), false, row);
        Require(scenes, row.Manager, true, row);
    }
    Views::RegisterGameTemplates(assets);
    for (const SceneDescription& scene : scenes) {
        Platform::Engine::SceneDescription description;
        if (IsManager(scene.Kind)) {
            description.installers = ManagerInstallers(scene);
        } else if (scene.Kind == "Loading") {
            description.installers = Bootstrap::SceneInstallers{}; // starts the project container, adds nothing
        }
        description.populate = [objects = scene.Objects](Platform::Engine::Scene& loaded) {
            for (const std::string& name : objects) loaded.CreateObject(name);
        };
        assets.RegisterScene(scene.Address, std::move(description));
    }
}

} // namespace Ecs::Scenes
