/*
 * Puts the content download on a headless engine that tests drive by running frames: the fake
 * asset system advances when a frame begins, and the scheduler runs on the frame's update. Writes
 * to the download entity go through a recorder that notes them as text and then forwards them to
 * the real controller. Status changes are caught a second time on the entity itself, through its
 * component events, so a test can compare what was called with what the entity showed.
 */
#include "startup/remotecontent/DownloadWorld.h"

#include "ecs/Shared/SharedComponentsLookup.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"

#include <cmath>

namespace Support::RemoteContent {

using Ecs::RemoteContent::EDownloadStatus;

void RecordingController::StartDownload(float total) {
    // The total is rounded to a whole number to keep decimals out of the expected text: 8.0f gives
    // "Start 8".
    calls.push_back("Start " + std::to_string(static_cast<int>(std::lround(total))));
    _inner.StartDownload(total);
}

void RecordingController::UpdateProgress(float progress) {
    // The clock is optional: without one no time is noted, but the write still goes through.
    // Seconds are rounded to the nearest millisecond, so a product of 49.9999 counts as 50 and
    // tests can compare times exactly.
    if (time != nullptr)
        progressTimes.push_back(static_cast<std::int64_t>(std::llround(time->RealtimeSinceStartup() * 1000.0)));
    _inner.UpdateProgress(progress);
}

void RecordingController::SetStatus(EDownloadStatus status) {
    calls.push_back("Status " + Ecs::RemoteContent::ToString(status));
    _inner.SetStatus(status);
}

void RecordingController::EndDownloading() {
    calls.push_back("End");
    _inner.EndDownloading();
}

DownloadWorld::DownloadWorld() {
    device.SetFreeStorageMegabytes(1000);
    loop.OnFrameBegin().Subscribe([this] { assets.Advance(); });
    loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    controller.time = &time;
    inner.Initialize();
    // Entity() throws when there is no download entity, so it is called after Initialize. Writes
    // made during Initialize come before the subscriptions and stay out of the list.
    SharedEntity& entity = Entity();
    const auto record = [this](int index) {
        // Every writer sets the flag before the status, so a status write shows both.
        if (index != SharedComponentsLookup::DownloadStatus) return;
        _writes.push_back(State());
    };
    // A status can be added, removed or replaced, and each raises its own event, so all three feed
    // the same recorder. The returned ids are kept for the destructor.
    _added = entity.OnComponentAdded().Subscribe(
        [record](Platform::Ecs::Entity*, int index, Platform::Ecs::IComponent*) { record(index); });
    _removed = entity.OnComponentRemoved().Subscribe(
        [record](Platform::Ecs::Entity*, int index, Platform::Ecs::IComponent*) { record(index); });
    _replaced =
        entity.OnComponentReplaced().Subscribe([record](Platform::Ecs::Entity*, int index, Platform::Ecs::IComponent*,
                                                        Platform::Ecs::IComponent*) { record(index); });
}

DownloadWorld::~DownloadWorld() {
    // The handlers capture this, so they are taken off before the members go. The entity is looked
    // up directly because Entity() may throw, and an exception leaving a destructor ends the
    // program.
    if (SharedEntity* entity = contexts.shared().downloadBundlesEntity()) {
        entity->OnComponentAdded().Unsubscribe(_added);
        entity->OnComponentRemoved().Unsubscribe(_removed);
        entity->OnComponentReplaced().Unsubscribe(_replaced);
    }
}

void DownloadWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) loop.RunFrame();
}

SharedEntity& DownloadWorld::Entity() {
    SharedEntity* entity = contexts.shared().downloadBundlesEntity();
    if (entity == nullptr) throw Platform::Exception("no download entity");
    return *entity;
}

std::string DownloadWorld::State() {
    SharedEntity& entity = Entity();
    // An entity without a status gives "-", so the text is then "- on" or "- off".
    std::string text = entity.hasDownloadStatus() ? Ecs::RemoteContent::ToString(entity.downloadStatus().Value) : "-";
    return text + (entity.isDownloading() ? " on" : " off");
}

} // namespace Support::RemoteContent
