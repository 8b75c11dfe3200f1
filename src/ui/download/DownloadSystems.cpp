/*
 * Mirrors the download entity into the window's and the button's presenters, in one direction
 * only. Each system's constructor picks the component change that wakes it, Filter narrows the
 * collected entities to the one kind marked DownloadBundles, and React writes the same value to
 * both presenters. Should several entities pass in one run, the last one's values remain.
 */
#include "ui/download/DownloadSystems.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "platform/ecs/Collector.h"
#include "ui/download/DownloadPresenters.h"

namespace Ui::Download {

using Platform::Ecs::GroupEvent;

// Listens for removal as well as addition, because the end of a download shows up as the
// Downloading flag going away.
StartDownloadSystem::StartDownloadSystem(const DownloadSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Downloading(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// Does not ask for Downloading: an entity that has just lost it must still reach React, or the
// presenters would stay on true.
bool StartDownloadSystem::Filter(SharedEntity* entity) { return entity->isDownloadBundles(); }

void StartDownloadSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        const bool downloading = entity->isDownloading();
        // OnStart goes out before the flags change, so a handler run by Fire still reads the old
        // Active and IsDownloading. When the flag was removed, no event fires and both become
        // false.
        if (downloading) {
            _panelPresenter.OnStart.Fire();
            _buttonPresenter.OnStart.Fire();
        }
        _buttonPresenter.Active.Value(downloading);
        _panelPresenter.IsDownloading.Value(downloading);
    }
}

ChangeDownloadProgressSystem::ChangeDownloadProgressSystem(const DownloadSystemNeeds& needs,
                                                           ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::DownloadProgress())), Keeps(needs) {}

// The component is checked again since it may have been removed after the entity was collected,
// and React reads it unconditionally.
bool ChangeDownloadProgressSystem::Filter(SharedEntity* entity) {
    return entity->isDownloadBundles() && entity->hasDownloadProgress();
}

void ChangeDownloadProgressSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        const float progress = entity->downloadProgress().Value;
        _panelPresenter.Progress.Value(progress);
        _buttonPresenter.Progress.Value(progress);
    }
}

ChangeDownloadSizeSystem::ChangeDownloadSizeSystem(const DownloadSystemNeeds& needs,
                                                   ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::DownloadSize())), Keeps(needs) {}

bool ChangeDownloadSizeSystem::Filter(SharedEntity* entity) {
    return entity->isDownloadBundles() && entity->hasDownloadSize();
}

// Only Total is passed on; the presenters' LastSize and CurrentSize are not touched here.
void ChangeDownloadSizeSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        const float total = entity->downloadSize().Total;
        _panelPresenter.TotalSize.Value(total);
        _buttonPresenter.TotalSize.Value(total);
    }
}

ChangeInternetConnectionStatusSystem::ChangeInternetConnectionStatusSystem(const DownloadSystemNeeds& needs,
                                                                           ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::DownloadStatus())), Keeps(needs) {}

// As with progress and size, an entity without the component is dropped here so that React can
// read the status.
bool ChangeInternetConnectionStatusSystem::Filter(SharedEntity* entity) {
    return entity->isDownloadBundles() && entity->hasDownloadStatus();
}

void ChangeInternetConnectionStatusSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        const EDownloadStatus status = entity->downloadStatus().Value;
        _panelPresenter.Status.Value(status);
        _buttonPresenter.Status.Value(status);
    }
}

} // namespace Ui::Download
