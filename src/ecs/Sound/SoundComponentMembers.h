/*
 * Each template here derives from a component's field struct and adds behaviour that reads those
 * fields, without storing anything of its own. The using declarations are required, since names
 * from a base that depends on a template parameter are not found unqualified. The ToString
 * overrides ignore their argument and wrap the field's text as "Name[value]".
 */
#pragma once

// The hand-written members of the Ecs.Sound components: their log texts, the conversions to their
// one field, and the draws of the pitch and volume ranges.

#include "creatures/sound/keys/Audio/SoundClipId.h"
#include "creatures/sound/keys/Audio/SoundId.h"
#include "creatures/sound/keys/Sound/EActionSoundName.h"
#include "creatures/sound/keys/Sound/ESoundMixerType.h"
#include "creatures/sound/keys/Sound/ESoundType.h"
#include "platform/core/Random.h"
#include "platform/ecs/Component.h"

#include <charconv>
#include <string>
#include <string_view>

namespace Ecs::Sound {

namespace Texts {

// A float as the logs print it: invariant, the shortest form that reads back.
inline std::string Number(float value) {
    // The shortest form of a float fits well within 32 characters, so the conversion cannot run
    // out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length; 0.5f gives "0.5"
    // and 1.0f gives "1".
    return std::string(buffer, result.ptr);
}

} // namespace Texts

template <class Fields>
struct ClipComponentMembers : Fields {
    using Fields::Value;
    std::string ToString(std::string_view) const override { return "Clip[" + Value.ToString() + "]"; }
    // Hands out a reference to the field, which must not outlive the component.
    operator const ::Audio::SoundId&() const { return Value; }
};

template <class Fields>
struct ClipTypeComponentMembers : Fields {
    using Fields::Type;
    // The qualification is needed: inside the struct, plain ToString finds the member and hides
    // the free function for the enumeration.
    std::string ToString(std::string_view) const override { return "ClipType[" + ::Ecs::Sound::ToString(Type) + "]"; }
    operator ESoundType() const { return Type; }
};

template <class Fields>
struct CurrentMusicComponentMembers : Fields {
    using Fields::Clip;
    std::string ToString(std::string_view) const override { return "CurrentMusic[" + Clip.ToString() + "]"; }
    // As in the clip component, the reference is valid only as long as the component itself.
    operator const ::Audio::SoundId&() const { return Clip; }
};

template <class Fields>
struct MaxDistanceComponentMembers : Fields {
    using Fields::Value;
    std::string ToString(std::string_view) const override { return "MaxDistance[" + Texts::Number(Value) + "]"; }
    operator float() const { return Value; }
};

template <class Fields>
struct AudioSourceTypeComponentMembers : Fields {
    using Fields::Type;
    std::string ToString(std::string_view) const override {
        return "AudioSourceType[" + ::Ecs::Sound::ToString(Type) + "]";
    }
    operator ESoundType() const { return Type; }
};

template <class Fields>
struct AudioMixerTypeComponentMembers : Fields {
    using Fields::Value;
    std::string ToString(std::string_view) const override {
        // This component has no conversion, so callers read Value directly.
        return "AudioMixerType[" + ::Ecs::Sound::ToString(Value) + "]";
    }
};

template <class Fields>
struct ActionSoundComponentMembers : Fields {
    using Fields::Value;
    std::string ToString(std::string_view) const override {
        return "ActionSound[" + ::Ecs::Sound::ToString(Value) + "]";
    }
};

// A value drawn uniformly between Minimum and Maximum, both ends included.
template <class Fields>
struct RandomizePitchComponentMembers : Fields {
    using Fields::Maximum;
    using Fields::Minimum;
    // Each call draws anew and the component keeps no result, so a caller needing the same pitch
    // twice must store it.
    float Generate(Platform::IRandom& random) const { return random.Range(Minimum, Maximum); }
};

template <class Fields>
struct RandomizeVolumeComponentMembers : Fields {
    using Fields::Maximum;
    using Fields::Minimum;
    // Draws separately from the pitch, so the two values are not tied to each other.
    float Generate(Platform::IRandom& random) const { return random.Range(Minimum, Maximum); }
};

} // namespace Ecs::Sound
