#pragma once

#include "ecs/Structure/StructureListeners.h"
#include "platform/ecs/EntityRef.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <utility>
#include <vector>

namespace Ecs::Structures {

// A group of decorative objects shown while the structure's Boolean is true; it starts hidden.
// Other features switch it (the arena's screens).
class PropsBehaviour final : public StructureBehaviour, public IOnBooleanChangedListener {
public:
    static constexpr double RecheckSeconds = 1.0;

    explicit PropsBehaviour(std::vector<StructureChildRef> children = {}, bool isPersistent = true)
        : StructureBehaviour(EStructureType::Props, std::move(children), isPersistent) {}

    void Link(StructureEntity& entity) override;
    using StructureBehaviour::Link;
    void OnBooleanChanged(StructureEntity& entity) override;
    // A frame's check while shown: at most once a second of real time the object follows the
    // Boolean again, should a change have been missed.
    void Refresh(double realtimeSinceStartup);

protected:
    void Unlink() override;

private:
    Platform::Ecs::EntityRef<StructureEntity> _linked{"PropsBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    double _lastCheck = 0.0;
};

} // namespace Ecs::Structures
