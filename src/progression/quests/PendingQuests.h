#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityOwner.h"

#include <cstddef>
#include <vector>

namespace Ecs::Quests {

// Quests waiting to be announced to the listeners, each once, in the order they came. One list
// serves every scene's instance of the system that keeps it, so it lives in the project container
// for the whole run. It retains what it holds: a quest destroyed before its turn is still a valid
// entity then (isEnabled() false), never freed memory.
class APendingQuests {
public:
    APendingQuests(const APendingQuests&) = delete;
    APendingQuests& operator=(const APendingQuests&) = delete;
    virtual ~APendingQuests() { Clear(); }

    bool Contains(const QuestEntity& quest) const;
    // Appends the quest unless it is pending already.
    void Add(QuestEntity& quest);

    // Calls tell for each pending quest in order, then empties the list. A quest added meanwhile
    // (a listener's doing) is told in the same round; the list is emptied even when tell throws, so
    // one failing listener never makes the same quests come round again every tick.
    template <typename F>
    void AnnounceAll(F&& tell) {
        struct Empty {
            APendingQuests& pending;
            ~Empty() { pending.Clear(); }
        } empty{*this};
        // By index: a listener may add, which can move the list.
        for (std::size_t i = 0; i < _quests.size(); ++i) tell(*_quests[i]);
    }

    // Forgets every pending quest (for tests, and when the run ends).
    void Clear();

    std::size_t Count() const { return _quests.size(); }
    const std::vector<QuestEntity*>& Quests() const { return _quests; }

protected:
    explicit APendingQuests(const char* name) : _owner(name) {}

private:
    std::vector<QuestEntity*> _quests;
    Platform::Ecs::EntityOwner _owner;
};

// The quests that QuestAddedSystem has still to announce.
class QuestAddedPendingQuests final : public APendingQuests {
public:
    QuestAddedPendingQuests() : APendingQuests("Quests pending as added") {}
};

// The quests QuestChangedSystem saw change this tick, announced by QuestChangedCleanupSystem.
class QuestChangedPendingQuests final : public APendingQuests {
public:
    QuestChangedPendingQuests() : APendingQuests("Quests pending as changed") {}
};

} // namespace Ecs::Quests
