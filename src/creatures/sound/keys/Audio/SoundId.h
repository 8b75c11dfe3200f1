#pragma once

#include "core/ids/AId.h"
#include "services/databases/KeyTraits.h"

#include <functional>
#include <string>

namespace Audio {

// Names a row of the sound table. Compared by ordinal text; None is "None".
struct SoundId : Gaming::AId<SoundId, std::string> {
    using AId::AId;

    operator const std::string&() const { return Value(); }

    static SoundId None() { return SoundId("None"); }
};

} // namespace Audio

template <>
struct std::hash<Audio::SoundId> {
    std::size_t operator()(const Audio::SoundId& id) const { return id.Hash(); }
};

template <>
struct Databases::KeyTraits<Audio::SoundId> {
    static void AppendText(std::string& out, const Audio::SoundId& key) { out += key.Value(); }
    static bool IsMissing(const Audio::SoundId&) { return false; }
};
