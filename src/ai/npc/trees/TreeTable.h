#pragma once

#include "ai/arbolet/TreeAssets.h"
#include "platform/di/Injection.h"
#include "platform/di/Installer.h"

#include <filesystem>
#include <string_view>

namespace Ecs::Fsm {
class FsmDependencies;
}

namespace Ecs::Npc::Ai::BehaviourTrees {

// Where the content's tree files are.
struct TreeFolder {
    std::filesystem::path Path;
};

// What TreeTable keeps.
struct TreeTableNeeds {
    const TreeFolder& _folder;
    const Platform::Engine::ITime& _time;
    Platform::IRandom& _random;
    Ecs::Fsm::FsmDependencies& _scene;
};

// The behaviour trees of content, one per file of the trees folder, read once for the whole run
// with every standard node kind and the game's own, whose nodes reach the scene through the run's
// values object. The stored trees are never run: each user runs its own Clone, which
// ticks over the engine's time and draws from its random source.
class TreeTable final : private Platform::Di::Keeps<TreeTableNeeds> {
public:
    // The folder of content the trees are in.
    static constexpr const char* Folder = "trees";

    // Reads the whole folder; a broken file throws a DataException naming it.
    explicit TreeTable(const TreeTableNeeds& needs);
    TreeTable(const TreeTable&) = delete;
    TreeTable& operator=(const TreeTable&) = delete;

    // The stored tree of that name (its file name without ".json"); none when there is none.
    const Arbolet::Core::BehaviourTree* Find(std::string_view name) const { return _assets.Find(name); }
    const Arbolet::Core::TreeAssets& Assets() const { return _assets; }

private:
    Arbolet::Core::NodeKinds _kinds;
    Arbolet::Core::TreeAssets _assets;
};

// Binds the folder and the table, made while the project container is built so a broken tree file
// stops the start rather than the first creature that uses it.
class TreeTableInstaller final : public Platform::Di::IInstaller {
public:
    explicit TreeTableInstaller(std::filesystem::path folder) : _folder{std::move(folder)} {}
    void InstallBindings(Platform::Di::Container& container) override;

private:
    TreeFolder _folder;
};

} // namespace Ecs::Npc::Ai::BehaviourTrees
