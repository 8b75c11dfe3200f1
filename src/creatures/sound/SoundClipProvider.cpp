/*
 * Finds the asset behind a clip id, loads it once and shares the handle among all requests.
 * GetClip either joins a held load or starts one through FindReference, and both paths end in
 * Finish, which yields the clip or throws.
 */
#include "creatures/sound/SoundClipProvider.h"

#include "platform/audio/AudioContent.h"
#include "platform/core/Exception.h"

#include <cctype>

namespace Audio {

bool IsReference(const Platform::Engine::AssetReference& reference) {
    if (reference.IsEmpty()) return false;
    std::size_t digits = 0;
    for (char c : reference.Key) {
        if (c == '-' || c == '{' || c == '}') continue;
        // One character other than a zero, dash or brace settles it: "00a" is a reference. Zeros
        // alone are refused only when there are exactly 32.
        if (c != '0') return true;
        ++digits;
    }
    return digits != 32;
}

// Tells that the id is known, not that it loads: a row with an empty reference passes here, yet
// GetClip gives null.
bool SoundClipProvider::CanPlay(const SoundClipId& id) const {
    return _handles.contains(id) || _references.Has(id) || _sounds.Has(SoundId(id.Value()));
}

const Platform::Engine::AssetReference* SoundClipProvider::FindReference(const SoundClipId& id) const {
    const AudioClipReference* reference = nullptr;
    // An entry in the reference table is final: if its reference is unusable, the sound row is not
    // tried.
    if (_references.TryGet(id, reference)) return IsReference(reference->Reference) ? &reference->Reference : nullptr;
    const AudioClipEntry* row = nullptr;
    if (_sounds.TryGet(SoundId(id.Value()), row))
        return IsReference(row->ClipReference) ? &row->ClipReference : nullptr;
    return nullptr;
}

// The id is taken by value because the coroutine still needs it after its waits.
Platform::Tasks::Task<ClipPtr> SoundClipProvider::GetClip(SoundClipId id) {
    if (auto held = _handles.find(id); held != _handles.end()) {
        // Copied out of the map, since other requests may change the map during the wait and
        // invalidate the iterator.
        const Platform::Engine::AsyncHandle<std::any> handle = held->second;
        if (handle.IsValid() && !handle.IsDone()) co_await _scheduler.Wait(handle);
        co_return Finish(id, handle);
    }
    const Platform::Engine::AssetReference* reference = FindReference(id);
    if (reference == nullptr) co_return nullptr;
    const Platform::Engine::AsyncHandle<std::any> handle = _assets.LoadAssetAsync(reference->Key);
    _handles.emplace(id, handle);
    co_await _scheduler.Wait(handle);
    co_return Finish(id, handle);
}

ClipPtr SoundClipProvider::Finish(const SoundClipId& id, const Platform::Engine::AsyncHandle<std::any>& handle) {
    if (handle.IsValid() && handle.IsDone() && handle.Succeeded())
        return Platform::Audio::ClipFromAsset(handle.Result());
    const std::string why = !handle.IsValid() ? "the load was released" : handle.Error();
    // Only this load goes: a newer one started meanwhile for the same clip stays.
    if (auto held = _handles.find(id); held != _handles.end() && held->second.State() == handle.State())
        _handles.erase(held);
    // Each request that shared the load throws for itself: with three waiting, the first drops the
    // handle and all three fail.
    throw Platform::Exception("[SoundClipProvider] The clip \"" + id.Value() + "\" could not be loaded: " + why);
}

void SoundClipProvider::Dispose() {
    for (auto& [id, handle] : _handles) {
        if (handle.IsValid()) handle.Release();
    }
    _handles.clear();
}

} // namespace Audio
