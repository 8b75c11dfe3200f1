#pragma once

#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Platform::Render {

// Told when a particle system on the same object that was played has no live particle left after
// its duration ran out or it was stopped.
class IParticleSystemStoppedHandler {
public:
    virtual void OnParticleSystemStopped() = 0;

protected:
    ~IParticleSystemStoppedHandler() = default;
};

// What one emit call overrides; unset fields take the system's own.
struct EmitParams {
    std::optional<Vector3> Position;
    std::optional<Vector3> Velocity;
    std::optional<Vector3> Rotation3D; // degrees
    // About the axis the particle faces, in degrees (a flat print's heading).
    std::optional<float> Rotation;
    std::optional<float> StartSize;
    // Whether the shape's spawn offset is added to the position.
    bool ApplyShapeToPosition = false;
};

// One logged emit call.
struct EmitRecord {
    std::int32_t Count = 0;
    bool HasParams = false;
    EmitParams Params;
    std::int32_t TextureSheetRow = 0;
};

// Settings of a system as the content gives them.
struct ParticleSettings {
    float Duration = 5.0f; // seconds
    bool Loop = true;
    float StartLifetime = 5.0f; // seconds
    std::int32_t MaxParticles = 1000;
};

// A particle system that keeps its particles' ages and logs its emits; nothing is drawn. The
// render recorder steps it once per frame, which also starts a new emit log.
class ParticleSystem final : public Engine::ABehaviour {
public:
    // Content: a negative or non-finite duration or lifetime, or a negative cap, throws a
    // DataException and keeps the settings as they were.
    void Configure(const ParticleSettings& settings);
    const ParticleSettings& Settings() const { return _settings; }

    // The row of the texture sheet the next particles show.
    std::int32_t TextureSheetRow = 0;

    // Play and Stop reach the systems on child objects too unless told otherwise.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return _playing; }
    double Time() const { return _time; }
    std::size_t ParticleCount() const { return _ages.size(); }

    // Emits count particles at once, playing or not, up to the cap; a count of 0 or less emits
    // nothing and logs nothing.
    void Emit(std::int32_t count);
    void Emit(const EmitParams& params, std::int32_t count);

    // Ages particles, ends a non-looping run after its duration and tells the handlers once when
    // a played system has nothing left.
    void Simulate(float deltaTime);

    // The emits since the last step, oldest first; the latest KeptEmits when there are more.
    static constexpr std::size_t KeptEmits = 64;
    std::span<const EmitRecord> EmitLog() const { return _emits; }
    void ResetLog() { _emits.clear(); }

private:
    template <typename TCall>
    void ForEachSystem(bool withChildren, TCall call);
    void Add(std::int32_t count, const EmitRecord& record);

    ParticleSettings _settings;
    bool _playing = false;
    bool _played = false; // played since the last stopped notice
    double _time = 0.0;
    std::vector<float> _ages; // seconds left per live particle
    std::vector<EmitRecord> _emits;
};

} // namespace Platform::Render
