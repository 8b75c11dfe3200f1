/*
 * Keeps a particle system as plain numbers: a clock, the seconds left per live particle and a log
 * of emit calls. Both Emit overloads end in Add, which fills the log and the ages. Simulate then
 * empties the log, moves the clock and drops expired particles, so the log has to be read before
 * the next step. Play, Stop and Clear reach one system or its object's whole subtree through
 * ForEachSystem.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>

namespace Platform::Render {

namespace {

bool IsTime(float value) { return std::isfinite(value) && value >= 0.0f; }

template <typename TCall>
void Visit(Engine::SceneObject& object, TCall& call) {
    object.ForEachBehaviour<ParticleSystem>(call);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), call);
}

} // namespace

void ParticleSystem::Configure(const ParticleSettings& settings) {
    if (!IsTime(settings.Duration) || !IsTime(settings.StartLifetime) || settings.MaxParticles < 0) {
        throw DataException("[ParticleSystem] The settings of \"" + Owner().Name() +
                            "\" need a finite duration and lifetime of 0 or more and a cap of 0 or more");
    }
    _settings = settings;
}

template <typename TCall>
void ParticleSystem::ForEachSystem(bool withChildren, TCall call) {
    if (!withChildren) {
        call(*this);
        return;
    }
    Visit(Owner(), call);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Playing a system that already plays keeps its clock; only a stopped one starts again
        // from 0.
        if (!system._playing) system._time = 0.0;
        system._playing = true;
        system._played = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(withChildren, [clear](ParticleSystem& system) {
        system._playing = false;
        if (clear) system._ages.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system._ages.clear(); });
}

void ParticleSystem::Add(std::int32_t count, const EmitRecord& record) {
    if (count <= 0) return;
    // Nothing may step a system (the headless game renders none): the log keeps its latest emits and
    // the particles stop at the cap, both in room taken once, so a system emitting every frame
    // neither grows nor allocates.
    if (_emits.size() >= KeptEmits) {
        _emits.erase(_emits.begin());
    } else if (_emits.capacity() < KeptEmits) {
        _emits.reserve(KeptEmits);
    }
    // The record holds the count asked for, not what fitted: with a cap of 1000 and 990 alive,
    // emitting 25 logs 25 and adds 10.
    _emits.push_back(record);
    if (const auto cap = static_cast<std::size_t>(_settings.MaxParticles); _ages.capacity() < cap) _ages.reserve(cap);
    // Configure may have lowered the cap below the live count. With 25 alive and a cap of 10 this
    // gives 10 - 10 = 0, where a plain unsigned subtraction would wrap to a huge room.
    const auto room = static_cast<std::size_t>(_settings.MaxParticles) -
                      std::min(_ages.size(), static_cast<std::size_t>(_settings.MaxParticles));
    _ages.insert(_ages.end(), std::min(room, static_cast<std::size_t>(count)), _settings.StartLifetime);
}

void ParticleSystem::Emit(std::int32_t count) { Add(count, {count, false, {}, TextureSheetRow}); }

void ParticleSystem::Emit(const EmitParams& params, std::int32_t count) {
    Add(count, {count, true, params, TextureSheetRow});
}

void ParticleSystem::Simulate(float deltaTime) {
    _emits.clear();
    if (_playing) {
        _time += deltaTime;
        if (!_settings.Loop && _time >= _settings.Duration) _playing = false;
    }
    for (float& age : _ages) age -= deltaTime;
    std::erase_if(_ages, [](float age) { return age <= 0.0f; });
    if (_played && !_playing && _ages.empty()) {
        // Cleared before the handlers run, so a handler that calls Play sets it anew and the next
        // stop is told too.
        _played = false;
        Owner().ForEachBehaviour<IParticleSystemStoppedHandler>(
            [](IParticleSystemStoppedHandler& handler) { handler.OnParticleSystemStopped(); });
    }
}

} // namespace Platform::Render
