#pragma once

#include "platform/anim/AnimationPlayer.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace Behaviours {

enum class ECharacterAction : std::int32_t {
    MeleeAttack = 0,
    PickUp = 1,
    Act = 2,
    Hook = 3,
};

// On a character model: the named events its clips raise. "Hit" tells the PickUp listeners;
// "FootL", "FootR" and "Land" are the model's own and need nobody (the steps sound from the
// player's body systems), so they are taken without a word rather than left unhandled.
class CharacterEventReceiverBehaviour final : public Platform::Engine::ABehaviour,
                                              public Platform::Anim::IAnimationEventReceiver {
public:
    using Callback = std::function<void()>;
    using Token = std::uint64_t;

    // A callback listened twice is called twice; the token takes back the one listen it came from.
    Token Listen(ECharacterAction action, Callback callback);
    void Unlisten(ECharacterAction action, Token token);

    bool OnAnimationEvent(std::string_view functionName, std::string_view parameter) override;

    void Hit() { Notify(ECharacterAction::PickUp); }
    void FootL() {}
    void FootR() {}
    void Land() {}

private:
    struct Listener {
        Token token;
        Callback callback;
    };

    void Notify(ECharacterAction action);

    std::map<ECharacterAction, std::vector<Listener>> _actions;
    Token _next = 1;
};

} // namespace Behaviours
