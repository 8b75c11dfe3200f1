/*
 * Keeps the state of a content download on one Shared entity, flagged isDownloadBundles, that
 * carries a status, a size and a progress. Initialize makes the entity, and the other methods look
 * it up again through Entity() on every call, so no pointer to it is held here. Initialize has to
 * run first, since every writer throws while the entity is missing.
 */
#include "startup/remotecontent/PreDownloadingController.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"

namespace Ecs::RemoteContent {

PreDownloadingController::PreDownloadingController(::Shared::SharedContextProvider& shared)
    : _shared(shared.Context()) {}

void PreDownloadingController::Initialize() {
    SharedEntity& entity = *_shared.CreateEntity();
    entity.isDownloadBundles(true);
    entity.AddDownloadStatus(EDownloadStatus::None);
    entity.AddDownloadSize(0.0f);
    entity.AddDownloadProgress(0.0f);
}

SharedEntity& PreDownloadingController::Entity() const {
    SharedEntity* entity = _shared.downloadBundlesEntity();
    if (entity == nullptr) {
        throw Platform::Exception("[PreDownloadingController] There is no download entity",
                                  "The project container initializes the controller before the download starts");
    }
    return *entity;
}

void PreDownloadingController::StartDownload(float total) {
    SharedEntity& entity = Entity();
    entity.isDownloading(true);
    // The progress is left as it was, so a second start shows the earlier value until
    // UpdateProgress is called.
    entity.ReplaceDownloadSize(total);
    entity.ReplaceDownloadStatus(EDownloadStatus::InProgress);
}

void PreDownloadingController::UpdateProgress(float progress) { Entity().ReplaceDownloadProgress(progress); }

void PreDownloadingController::SetStatus(EDownloadStatus status) { Entity().ReplaceDownloadStatus(status); }

void PreDownloadingController::EndDownloading() {
    SharedEntity& entity = Entity();
    // Only the flag and the status go back; the last size and progress stay readable on the
    // entity.
    entity.isDownloading(false);
    entity.ReplaceDownloadStatus(EDownloadStatus::None);
}

} // namespace Ecs::RemoteContent
