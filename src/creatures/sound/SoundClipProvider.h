#pragma once

#include "creatures/sound/SoundDatabases.h"
#include "creatures/sound/keys/Audio/SoundClipId.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <unordered_map>

namespace Audio {

using ClipPtr = std::shared_ptr<const Platform::Audio::AudioClip>;

class ISoundClipProvider {
public:
    virtual ~ISoundClipProvider() = default;
    virtual bool CanPlay(const SoundClipId& id) const = 0;
    // The clip, null when the id has no loadable reference; faults when the load fails.
    virtual Platform::Tasks::Task<ClipPtr> GetClip(SoundClipId id) = 0;
};

// A reference counts only when it names an asset: neither empty nor the all-zero GUID.
bool IsReference(const Platform::Engine::AssetReference& reference);

struct SoundClipProviderNeeds {
    const ISoundDatabase& _sounds;
    const ISoundClipReferenceDatabase& _references;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Loads clips on demand and keeps them for the run. The handle of a load is stored before its
// first wait, so every request for the clip shares that one load; a load that fails is dropped,
// so the next request tries afresh.
class SoundClipProvider final : public ISoundClipProvider,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<SoundClipProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISoundClipProvider, Platform::Di::IDisposable>;
    using Keeps::Keeps;

    bool CanPlay(const SoundClipId& id) const override;
    Platform::Tasks::Task<ClipPtr> GetClip(SoundClipId id) override;
    void Dispose() override;

    std::size_t HeldCount() const { return _handles.size(); }

private:
    const Platform::Engine::AssetReference* FindReference(const SoundClipId& id) const;
    ClipPtr Finish(const SoundClipId& id, const Platform::Engine::AsyncHandle<std::any>& handle);

    std::unordered_map<SoundClipId, Platform::Engine::AsyncHandle<std::any>> _handles;
};

} // namespace Audio
