/*
 * Keeps a list of callbacks for each action and calls them when a clip's event arrives by name.
 * OnAnimationEvent picks the method for the name, and Hit passes on to Notify, which runs the list
 * in the order of listening.
 */
#include "creatures/views/CharacterEventReceiverBehaviour.h"

#include <algorithm>
#include <utility>

namespace Behaviours {

CharacterEventReceiverBehaviour::Token CharacterEventReceiverBehaviour::Listen(ECharacterAction action,
                                                                               Callback callback) {
    // One counter serves all actions, so a token is never shared between two lists.
    const Token token = _next++;
    _actions[action].push_back(Listener{token, std::move(callback)});
    return token;
}

void CharacterEventReceiverBehaviour::Unlisten(ECharacterAction action, Token token) {
    const auto found = _actions.find(action);
    // An action nobody listened to, or a token already taken back, leaves everything as it was.
    if (found == _actions.end()) return;
    auto& list = found->second;
    const auto listener =
        std::find_if(list.begin(), list.end(), [token](const Listener& entry) { return entry.token == token; });
    if (listener != list.end()) list.erase(listener);
}

bool CharacterEventReceiverBehaviour::OnAnimationEvent(std::string_view functionName, std::string_view /*parameter*/) {
    if (functionName == "Hit") {
        Hit();
    } else if (functionName == "FootL") {
        FootL();
    } else if (functionName == "FootR") {
        FootR();
    } else if (functionName == "Land") {
        Land();
    } else {
        return false;
    }
    return true;
}

// A copy, so that a callback may listen or unlisten while the list is told.
void CharacterEventReceiverBehaviour::Notify(ECharacterAction action) {
    const auto found = _actions.find(action);
    if (found == _actions.end()) return;
    // A listener taken back during the round is still called in it; one added waits for the next.
    const std::vector<Listener> listeners = found->second;
    for (const Listener& listener : listeners) listener.callback();
}

} // namespace Behaviours
