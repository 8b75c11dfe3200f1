#pragma once

// The HUD panel that holds every action icon: its own rectangle is the icons' parent, it makes one
// icon per new action from the "ActionIconDrawer" template, links it to its action, and makes
// every icon check its visibility again whenever the HUD shows.

#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/AsyncHandle.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "world/structures/destruction/WorldIconsPanelPresenter.h"
#include "world/structures/keys/EActionIcon.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs {
class IPrefabProvider;
}
namespace Ecs::Structures {
class ActionsDatabase;
}
namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ui::WorldIcons {

// What WorldIconsPanelModel keeps.
struct WorldIconsPanelModelNeeds {
    const Ecs::Structures::ActionsDatabase& _actions;
    WorldIconsPanelPresenter& _presenter;
    const Ecs::IPrefabProvider& _prefabs;
    ActionsContext& _context;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class WorldIconsPanelModel final : public Platform::Di::IDisposable,
                                   private Platform::Di::Keeps<WorldIconsPanelModelNeeds> {
public:
    static constexpr std::string_view DrawerTemplate = "ActionIconDrawer";
    static constexpr std::string_view IconFormat = "ActionIcon.";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit WorldIconsPanelModel(const WorldIconsPanelModelNeeds& needs);
    ~WorldIconsPanelModel() override { Dispose(); }
    WorldIconsPanelModel(const WorldIconsPanelModel&) = delete;
    WorldIconsPanelModel& operator=(const WorldIconsPanelModel&) = delete;

    // Every icon view among the icons checks its visibility again.
    void OnShowIcons();
    // Starts the icon of each listed action that exists and has an owner type, then empties the list.
    // An action type the database lacks throws there, and that action gets no icon.
    void OnCreateIcons(const ActionIds& ids);
    // Creations still under way end here: none resumes, and what they loaded is released.
    void Dispose() override;

    // Creations started and not yet ended.
    std::size_t CreationsInFlight() const;

private:
    using InstanceHandle = Platform::Engine::AsyncHandle<Platform::Engine::Ref<Platform::Engine::SceneObject>>;
    struct Creation {
        InstanceId action;
        InstanceHandle handle;
        Platform::Tasks::Task<> task;
    };

    void CreateIconByType(ActionsEntity& action);
    void StartCreation(ActionsEntity& action, Ecs::Structures::EActionIcon icon);
    Platform::Tasks::Task<> CreateIcon(InstanceId id, InstanceHandle handle);
    bool InFlight(InstanceId id) const;
    static void ReleaseInstance(InstanceHandle& handle);

    Platform::Tasks::CancellationSource _lifetime;
    std::vector<Creation> _creations;
    bool _disposed = false;
};

class WorldIconsPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What WorldIconsPanel keeps.
struct WorldIconsPanelNeeds {
    WorldIconsPanelPresenter& _presenter;
    WorldIconsPanelModel& _model;
};

class WorldIconsPanel final : public Tarvesk::Windows::APanelBuilder,
                              private Platform::Di::Keeps<WorldIconsPanelNeeds> {
public:
    using Keeps::Keeps;

protected:
    // The icons' parent is the panel's own rectangle.
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    // Actions queued before the panel was built get their icons now.
    void Activate() override;
    void OnShowBegin() override;
};

} // namespace Ui::WorldIcons
