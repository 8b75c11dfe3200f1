#pragma once

#include "ecs/keys/Ecs/Games/ViewReferences.h"
#include "platform/di/Injection.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Ui::WorldIcons {

// Least form of the world icons panel's presenter until the panel exists: the icon drawers it
// shows. Setting the list counts as a change for its observers.
class WorldIconsPanelPresenter final {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    std::vector<Ecs::Games::SceneBehaviourRef>& Instances() { return _instances; }
    void Instances(std::vector<Ecs::Games::SceneBehaviourRef> instances) {
        _instances = std::move(instances);
        ++_changes;
    }
    std::size_t Changes() const { return _changes; }

private:
    std::vector<Ecs::Games::SceneBehaviourRef> _instances;
    std::size_t _changes = 0;
};

} // namespace Ui::WorldIcons
