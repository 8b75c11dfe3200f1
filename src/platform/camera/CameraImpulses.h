#pragma once

#include "platform/core/FrameLog.h"
#include "platform/engine/Time.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Cameras {

class CameraImpulses;

// One impulse event as the rig received it. Nothing shakes here: tests read the log.
struct ImpulseEvent {
    double Time = 0.0;   // scaled seconds since start
    std::string_view Id; // the definition's, which lives as long as the definitions
    Vector3 Position;
    Vector3 Velocity;
};

// A kind of camera shake from the content, by id.
class ImpulseDefinition {
public:
    ImpulseDefinition(CameraImpulses& owner, std::string id, float amplitude, float duration)
        : _owner(owner), _id(std::move(id)), _amplitude(amplitude), _duration(duration) {}
    ImpulseDefinition(const ImpulseDefinition&) = delete;
    ImpulseDefinition& operator=(const ImpulseDefinition&) = delete;

    const std::string& Id() const { return _id; }
    float Amplitude() const { return _amplitude; }
    float Duration() const { return _duration; }

    void CreateEvent(const Vector3& position, const Vector3& velocity) const;

private:
    CameraImpulses& _owner;
    std::string _id;
    float _amplitude;
    float _duration;
};

// The impulse definitions and the events made from them this frame.
class CameraImpulses {
public:
    explicit CameraImpulses(const Engine::ITime& time) : _time(time) {}
    CameraImpulses(const CameraImpulses&) = delete;
    CameraImpulses& operator=(const CameraImpulses&) = delete;

    // Content: an empty or repeated id, or a negative or non-finite amplitude or duration, throws
    // a DataException naming the definition and changes nothing.
    const ImpulseDefinition& Add(std::string id, float amplitude, float duration);
    const ImpulseDefinition* Find(std::string_view id) const;

    const FrameLog<ImpulseEvent>& Events() const { return _events; }
    void ResetLog() { _events.Reset(); }

private:
    friend class ImpulseDefinition;
    void Record(const ImpulseDefinition& definition, const Vector3& position, const Vector3& velocity);

    const Engine::ITime& _time;
    std::vector<std::unique_ptr<ImpulseDefinition>> _definitions;
    FrameLog<ImpulseEvent> _events;
};

} // namespace Platform::Cameras
