#pragma once

#include "platform/di/Injection.h"
#include "progression/dialogues/language/talmis/DialogueNode.h"

namespace Ecs::Quests {

// The result of a quest's scripted event, one per scene: the command worker sets Running before it
// runs the event's node and the node reports through the "QuestState" verb.
class QuestEventTest {
public:
    ::Orvantis::Languages::Talmis::EState State = ::Orvantis::Languages::Talmis::EState::Idle;
};

} // namespace Ecs::Quests
