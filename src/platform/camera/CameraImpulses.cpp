/*
 * Keeps impulse definitions by id and logs the events made from them. A definition's CreateEvent
 * goes back to the registry that made it, which stamps the entry with the frame count and scaled
 * time. Log entries hold a view of the definition's id.
 */
#include "platform/camera/CameraImpulses.h"

#include "platform/core/Exception.h"

#include <cmath>

namespace Platform::Cameras {

void ImpulseDefinition::CreateEvent(const Vector3& position, const Vector3& velocity) const {
    _owner.Record(*this, position, velocity);
}

const ImpulseDefinition& CameraImpulses::Add(std::string id, float amplitude, float duration) {
    if (id.empty()) throw DataException("[CameraImpulses] An impulse definition has no id");
    if (Find(id) != nullptr) throw DataException("[CameraImpulses] Impulse \"" + id + "\" is defined twice");
    // NaN compares false with 0, so the sign tests alone would let it through.
    if (!std::isfinite(amplitude) || amplitude < 0.0f || !std::isfinite(duration) || duration < 0.0f) {
        throw DataException("[CameraImpulses] Impulse \"" + id +
                            "\" needs a finite amplitude and duration of 0 or more");
    }
    // Each definition has its own allocation, so references handed out earlier and the id views in
    // the log survive the vector's growth.
    _definitions.push_back(std::make_unique<ImpulseDefinition>(*this, std::move(id), amplitude, duration));
    return *_definitions.back();
}

const ImpulseDefinition* CameraImpulses::Find(std::string_view id) const {
    for (const auto& definition : _definitions) {
        if (definition->Id() == id) return definition.get();
    }
    return nullptr;
}

void CameraImpulses::Record(const ImpulseDefinition& definition, const Vector3& position, const Vector3& velocity) {
    _events.Add(_time.FrameCount(), {_time.ScaledTimeSinceStart(), definition.Id(), position, velocity});
}

} // namespace Platform::Cameras
