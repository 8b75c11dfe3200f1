#pragma once

#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"
#include "platform/tween/TweenHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Platform::Tween {

// The tweening library: creates tweens and sequences and steps them once a frame (the frame loop
// calls Step). Tweens start by themselves on creation and run from the next step; time is
// accumulated, so where they are depends on the time passed, not on the frame rate. One manager
// lives for the whole run; handles must not outlive it.
class TweenManager final : public Engine::ITweenStepper {
public:
    explicit TweenManager(const Engine::ITime& time);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // A value of type float, Vector2, Vector3 or Color moved to end over duration seconds.
    // An empty getter reads the default value, an empty setter writes nothing (no target).
    template <typename T>
    TweenHandle To(std::type_identity_t<TweenFunction<T()>> getter,
                   std::type_identity_t<TweenFunction<void(const T&)>> setter, const T& end, float duration);
    // The rotation the shortest way to end.
    TweenHandle ToRotation(TweenFunction<Quaternion()> getter, TweenFunction<void(const Quaternion&)> setter,
                           const Quaternion& end, float duration);
    // The rotation to the Euler angles end (degrees).
    TweenHandle ToEuler(TweenFunction<Quaternion()> getter, TweenFunction<void(const Quaternion&)> setter,
                        const Vector3& end, float duration, ERotateMode mode = ERotateMode::Fast);
    // Only the alpha of a colour; red, green and blue stay as the target has them.
    TweenHandle ToAlpha(TweenFunction<Color()> getter, TweenFunction<void(const Color&)> setter, float end,
                        float duration);
    // Calls back after delay seconds; in unscaled time unless told otherwise.
    TweenHandle DelayedCall(float delay, TweenFunction<void()> callback, bool unscaledTime = true);
    SequenceHandle Sequence();

    // Kill the running tweens (not those inside sequences) of a target or an id; with complete,
    // each shows its end and calls back first. Returns how many were killed.
    int KillTarget(TweenKey target, bool complete = false);
    int KillId(TweenKey id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(TweenKey target) const;
    // Running tweens and sequences, those inside sequences not counted.
    std::size_t PlayingCount() const;

    // The ease of tweens that set none.
    EEase DefaultEase() const { return _defaultEase; }
    void DefaultEase(EEase ease) { _defaultEase = ease == EEase::Unset ? EEase::OutQuad : ease; }

    // Advances every running tween by the frame's scaled or unscaled time. Tweens created during
    // the step start moving next frame.
    void Step() override;

private:
    friend class TweenHandle;
    friend class SequenceHandle;

    struct Slot {
        std::unique_ptr<Detail::ANode> node;
        std::uint32_t generation = 1;
    };

    template <typename Handle>
    Handle Add(std::unique_ptr<Detail::ANode> node, float duration, EEase ease);
    Detail::ANode* Find(std::uint32_t slot, std::uint32_t generation) const;
    int KillWhere(const std::function<bool(const Detail::ANode&)>& match, bool complete);

    // Node control behind the handles.
    void Kill(Detail::ANode& node, bool complete);
    void Complete(Detail::ANode& node);
    void Goto(Detail::ANode& node, double position, bool andPlay);
    void Adopt(Detail::SequenceNode& sequence, Detail::ANode& child, double start);
    void MarkKilled(Detail::ANode& node);
    void Free(Detail::ANode& node);
    void Render(Detail::ANode& root, double position, bool fire);

    const Engine::ITime& _time;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Detail::ANode*> _roots; // in creation order; ended ones leave after a step
    EEase _defaultEase = EEase::OutQuad;
    int _stepping = 0;
};

extern template TweenHandle TweenManager::To<float>(TweenFunction<float()>, TweenFunction<void(const float&)>,
                                                    const float&, float);
extern template TweenHandle TweenManager::To<Vector2>(TweenFunction<Vector2()>, TweenFunction<void(const Vector2&)>,
                                                      const Vector2&, float);
extern template TweenHandle TweenManager::To<Vector3>(TweenFunction<Vector3()>, TweenFunction<void(const Vector3&)>,
                                                      const Vector3&, float);
extern template TweenHandle TweenManager::To<Color>(TweenFunction<Color()>, TweenFunction<void(const Color&)>,
                                                    const Color&, float);

} // namespace Platform::Tween
