#pragma once

// The systems that copy the Shared download entity into both download presenters, every frame
// with the scene's other systems, whether the window is open or not.

#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Shared {
class SharedContextProvider;
}

namespace Ui::Download {

class DownloadButtonPresenter;
class DownloadPanelPresenter;

// What each download system keeps.
struct DownloadSystemNeeds {
    DownloadPanelPresenter& _panelPresenter;
    DownloadButtonPresenter& _buttonPresenter;
};

// A download (re)starting fires OnStart; both presenters follow whether one runs.
class StartDownloadSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                  private Platform::Di::Keeps<DownloadSystemNeeds> {
public:
    StartDownloadSystem(const DownloadSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

class ChangeDownloadProgressSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                           private Platform::Di::Keeps<DownloadSystemNeeds> {
public:
    ChangeDownloadProgressSystem(const DownloadSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

class ChangeDownloadSizeSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                       private Platform::Di::Keeps<DownloadSystemNeeds> {
public:
    ChangeDownloadSizeSystem(const DownloadSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

class ChangeInternetConnectionStatusSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                                   private Platform::Di::Keeps<DownloadSystemNeeds> {
public:
    ChangeInternetConnectionStatusSystem(const DownloadSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Ui::Download
