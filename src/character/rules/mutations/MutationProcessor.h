#pragma once

#include "character/rules/mutations/MutationTables.h"
#include "combat/keys/Umpire/IBuff.h"
#include "combat/keys/Umpire/IMutation.h"
#include "combat/keys/Umpire/MutationElement.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Ecs::Umpire {

class IBuffFactory;

// A mutation effect acting through one buff: adding the mutation queues the buff, removing it
// queues the buff's removal.
class MutationBuffAura final : public IMutation {
public:
    MutationBuffAura(std::shared_ptr<IBuff> buff, MutationId name, std::int32_t level);

    const MutationId& Name() const override { return _name; }
    bool IsUnique() const override { return false; }
    std::int32_t Level() const override { return _level; }
    void Add(InstanceId applicator, UmpireEntity& character) override;
    void Refresh(UmpireEntity& character) override;
    void Remove(UmpireEntity& character) override;

    const std::shared_ptr<IBuff>& Buff() const { return _buff; }
    // "{0}.{1}": name and level.
    std::string ToString() const;

private:
    std::shared_ptr<IBuff> _buff;
    MutationId _name;
    std::int32_t _level;
};

// What MutationProcessor keeps.
struct MutationProcessorNeeds {
    const IBuffFactory& _buffFactory;
};

// Queues mutation objects in and out of a character and makes them from the table's effects.
class MutationProcessor final : private Platform::Di::Keeps<MutationProcessorNeeds> {
public:
    using Keeps::Keeps;

    // One Add modification per object, in order, by the character itself; then the queue is set again.
    void Add(UmpireEntity& entity, std::span<const std::shared_ptr<IMutation>> mutations) const;
    // One Remove modification per active object of that name, in the order of the active list; the
    // queue is set again only when something was queued.
    void Remove(UmpireEntity& entity, const MutationId& id) const;
    // Takes out, per element, the first equal request; then the request list is set again.
    void RemoveFromImposedMutation(UmpireEntity& entity, std::span<const Shared::MutationElement> elements) const;
    // A new object over a new buff made from the effect.
    std::shared_ptr<IMutation> GetMutation(const MutationEffect& effect, const MutationId& id,
                                           std::int32_t level) const;
};

} // namespace Ecs::Umpire
