#pragma once

// A scene bound as the game binds it: the rows of the scene's generated installers whose class one
// of the named areas registers, in manifest order, over the game's catalog, in a scene container
// under a project container. Rows of other areas are left out; what they would have bound, and what
// the project holds (time, tables, services), a test hands in. A test may put an object of its own
// in place of the one row that binds an interface; the fake is bound at that row's place.
//
// Its systems run as the game's runner runs them: every execute system in binding order, then
// every clean-up system in binding order; the kernel's Initialize where a test wants it.

#include "platform/di/Container.h"
#include "platform/di/TypeName.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Contexts;

namespace Composition::Rows {
struct Row;
}

namespace Platform::Ecs {
class IExecuteSystem;
class ISystem;
} // namespace Platform::Ecs

namespace Support::Scene {

// One generated installer's rows, with its name and manifest file for the messages of a row that
// cannot bind.
struct InstallerRows {
    std::string_view installer;
    std::string_view file;
    std::span<const Composition::Rows::Row> rows;
};

// The installers the gameplay scene's entity world runs, in its order: gameplay, aura, dialogue language.
std::vector<InstallerRows> GameplayScene();
// The map scene's: map, dialogue language.
std::vector<InstallerRows> MapScene();

class ManifestScene {
public:
    // Areas as the catalog names them: the folder of the registry file, e.g. "combat/auras".
    explicit ManifestScene(std::vector<std::string> areas, std::vector<InstallerRows> installers = GameplayScene());
    ~ManifestScene();
    ManifestScene(ManifestScene&&) noexcept;
    ManifestScene& operator=(ManifestScene&&) noexcept;

    // Before Build: also the row of this class (of an area not named), at its own place.
    ManifestScene& AddRow(std::string className);

    // Before Build: the object under TInterface (and its own declared interfaces) in place of the
    // row that binds TInterface. Build refuses a fake no row makes room for, or two rows binding it.
    template <typename TInterface, typename T>
    ManifestScene& Replace(T& object) {
        static_assert(std::is_base_of_v<TInterface, T>, "a fake stands in under one of its own bases");
        AddReplacement(Platform::Di::TypeOf<TInterface>(), [&object](Platform::Di::Container& scene) {
            auto binding = scene.BindInstance(object);
            if constexpr (!std::is_same_v<TInterface, T>) binding.template As<TInterface>();
        });
        return *this;
    }

    // Before Build: an object the project would hold, in the project container, under its own type,
    // its declared interfaces and the interfaces named.
    template <typename... TInterfaces, typename T>
    ManifestScene& Provide(T& object) {
        [[maybe_unused]] auto binding = Project().BindInstance(object);
        (AlsoAs<TInterfaces>(binding), ...);
        return *this;
    }

    // Binds the contexts, then the scene's rows and fakes in order; builds both containers and
    // gathers the systems. A collaborator nothing binds fails here with the container's message.
    ManifestScene& Build();

    // The scene kernel's Initialize, then every system's initialize phase, as the runner starts.
    void Initialize();

    void Execute();
    // The execute phase, calling before() right before `at` runs (a system of this scene).
    void Execute(const Platform::Ecs::ISystem& at, const std::function<void()>& before);
    void Cleanup();
    // Execute, then Cleanup: one frame of the scene's systems.
    void Frame();

    Platform::Di::Container& Container();
    Platform::Di::Container& Project();
    ::Contexts& Contexts();

    template <typename T>
    T& Get() {
        return Container().Resolve<T>();
    }

    // The manifest names of the rows bound, in binding order; a replaced row is not among them.
    const std::vector<std::string>& BoundRows() const;
    // Every system the scene binds, in binding order: what the game's runner puts in its feature.
    std::span<Platform::Ecs::ISystem* const> Systems() const;
    // The execute systems, in the order Execute runs them.
    std::span<Platform::Ecs::IExecuteSystem* const> ExecuteSystems() const;

private:
    template <typename TInterface, typename T>
    static void AlsoAs(Platform::Di::BindingBuilder<T>& binding) {
        if constexpr (!std::is_same_v<TInterface, T>) binding.template As<TInterface>();
    }

    void AddReplacement(Platform::Di::TypeKey contract, std::function<void(Platform::Di::Container&)> bind);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Support::Scene
