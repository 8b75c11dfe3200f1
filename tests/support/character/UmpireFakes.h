/*
 * Three inert implementations of the buff, aura and mutation interfaces, each built from a name or
 * id that it hands back unchanged. Their hooks leave the entity untouched, so any change a test
 * sees on it comes from the code under test.
 */
#pragma once

#include "combat/keys/Umpire/IAura.h"
#include "combat/keys/Umpire/IBuff.h"
#include "combat/keys/Umpire/IMutation.h"

#include <cstdint>
#include <string>
#include <utility>

// The least buff, aura and mutation the Umpire lists can hold, for tests of the character rules.
namespace Support::Character {

class FakeBuff : public Ecs::Umpire::IBuff {
public:
    explicit FakeBuff(std::string name) : _name(std::move(name)) {}
    // The reference points into this object, so it must not be kept longer than the fake lives.
    const std::string& Name() const override { return _name; }
    bool IsUnique() const override { return false; }
    void Apply(UmpireEntity&) const override {}

private:
    std::string _name;
};

class FakeAura : public Ecs::Umpire::IAura {
public:
    explicit FakeAura(std::string id) : _id(Ecs::Umpire::AuraId(std::move(id))) {}
    const Ecs::Umpire::AuraId& Id() const override { return _id; }
    bool IsUnique() const override { return false; }
    ::Storekeeper::EPropertyLevel Level() const override { return ::Storekeeper::EPropertyLevel::Tier1; }
    bool HasIcon() const override { return false; }
    void OnAdd(InstanceId, UmpireEntity&) override {}
    // Reports true on each refresh, without reading or changing the entity.
    bool OnRefresh(UmpireEntity&) override { return true; }
    void OnRemove(UmpireEntity&) override {}

private:
    Ecs::Umpire::AuraId _id;
};

class FakeMutation : public Ecs::Umpire::IMutation {
public:
    // The level is stored unchecked, so zero or a negative number comes back from Level() as
    // given.
    FakeMutation(std::string name, std::int32_t level) : _name(std::move(name)), _level(level) {}
    const Ecs::Umpire::MutationId& Name() const override { return _name; }
    bool IsUnique() const override { return false; }
    std::int32_t Level() const override { return _level; }
    void Add(InstanceId, UmpireEntity&) override {}
    void Refresh(UmpireEntity&) override {}
    void Remove(UmpireEntity&) override {}

private:
    Ecs::Umpire::MutationId _name;
    std::int32_t _level;
};

} // namespace Support::Character
