#pragma once

#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "platform/core/LogSink.h"

#include <string>
#include <string_view>

namespace Ecs::Npc::Ai::BehaviourTrees {

// A tree node that reads the scene's values: the systems and states that run creature trees hand
// it the values object before its tree starts.
class ITreeDependent {
public:
    virtual ~ITreeDependent() = default;
    virtual void Inject(const BehaviourTreeDependencies& dependencies) = 0;
};

// Keeps the values object for a node and reports an empty value once, naming the node: a tree
// stepped outside its scene finds the values emptied.
class TreeDependencies {
public:
    void Inject(const BehaviourTreeDependencies& dependencies) { _dependencies = &dependencies; }
    bool IsInjected() const { return _dependencies != nullptr; }

    // The value `pick` reads, or null after one error line naming `node` and the value.
    template <typename TPick>
    auto Get(TPick pick, std::string_view node, std::string_view value) {
        auto* found = _dependencies != nullptr ? pick(*_dependencies) : nullptr;
        if (found == nullptr && !_reported) {
            _reported = true;
            Platform::LogSink::Instance().Write(Platform::ELogLevel::Error, "[BehaviourTree] " + std::string(node) +
                                                                                ": no " + std::string(value) +
                                                                                " (the tree runs outside its scene)");
        }
        return found;
    }

private:
    const BehaviourTreeDependencies* _dependencies = nullptr;
    bool _reported = false;
};

} // namespace Ecs::Npc::Ai::BehaviourTrees
