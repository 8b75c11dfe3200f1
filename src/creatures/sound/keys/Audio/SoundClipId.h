#pragma once

#include "core/ids/AId.h"
#include "services/databases/KeyTraits.h"

#include <functional>
#include <string>

namespace Audio {

// Names a loadable clip; the same text may name a row of the sound table too. None is "None".
struct SoundClipId : Gaming::AId<SoundClipId, std::string> {
    using AId::AId;

    operator const std::string&() const { return Value(); }

    static SoundClipId None() { return SoundClipId("None"); }
};

} // namespace Audio

template <>
struct std::hash<Audio::SoundClipId> {
    std::size_t operator()(const Audio::SoundClipId& id) const { return id.Hash(); }
};

template <>
struct Databases::KeyTraits<Audio::SoundClipId> {
    static void AppendText(std::string& out, const Audio::SoundClipId& key) { out += key.Value(); }
    static bool IsMissing(const Audio::SoundClipId&) { return false; }
};
