/*
 * Prepares a model's animator when enabled, then turns key presses into triggers frame by frame.
 * OnEnable starts two coroutines: one resets the idle trigger once, the other calls Update for as
 * long as it runs. Both wait on the token of _lifetime, which OnDestroy and the destructor cancel.
 */
#include "creatures/views/CharacterDecipher.h"

#include "platform/engine/Input.h"
#include "platform/tasks/Scheduler.h"

#include <array>
#include <utility>

namespace Behaviours {

void CharacterDecipher::OnEnable() {
    if (Platform::Anim::Animator* animator = _animator.Get()) {
        animator->SetInteger("Weapon", -1);
        animator->SetInteger("WeaponSwitch", -1);
    }
    _idle = ResetIdleLater();
    // The loop outlives a disable, so a later enable finds it valid and starts no second one,
    // which would poll the keys twice a frame.
    if (!_frames.IsValid()) _frames = RunFrames();
}

Platform::Tasks::Task<> CharacterDecipher::ResetIdleLater() {
    co_await _scheduler.WaitMilliseconds(1000, Platform::Tasks::ETimeKind::Scaled, _lifetime.Token());
    if (Platform::Anim::Animator* animator = _animator.Get()) animator->ResetTrigger("IdleTrigger");
}

Platform::Tasks::Task<> CharacterDecipher::RunFrames() {
    for (;;) {
        co_await _scheduler.WaitForFrames(1, _lifetime.Token());
        // A disabled behaviour skips its frames here while the loop keeps waiting.
        if (IsActiveAndEnabled()) Update();
    }
}

void CharacterDecipher::Update() {
    Platform::Anim::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    const std::array<std::pair<EKeyCode, const std::string*>, 6> keys{{{EKeyCode::Q, &_q},
                                                                       {EKeyCode::W, &_w},
                                                                       {EKeyCode::E, &_e},
                                                                       {EKeyCode::A, &_a},
                                                                       {EKeyCode::S, &_s},
                                                                       {EKeyCode::D, &_d}}};
    for (const auto& [key, trigger] : keys) {
        if (_input.GetKeyDown(key)) animator->SetTrigger(*trigger);
    }
}

} // namespace Behaviours
