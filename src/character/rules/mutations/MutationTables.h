#pragma once

// The two configuration tables of mutations: the levels each mutation can be taken at with their
// effects and store products, and the branches that draw them and say which parents gate them.

#include "character/Effect.h"
#include "combat/keys/Umpire/BranchId.h"
#include "combat/keys/Umpire/MutationId.h"
#include "core/databases/AContainerDatabase.h"
#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

template <>
struct Databases::KeyTraits<Ecs::Umpire::MutationId> {
    static void AppendText(std::string& out, const Ecs::Umpire::MutationId& key) { out += key.Value(); }
    static bool IsMissing(const Ecs::Umpire::MutationId&) { return false; }
};

template <>
struct Databases::KeyTraits<Ecs::Umpire::BranchId> {
    static void AppendText(std::string& out, const Ecs::Umpire::BranchId& key) { out += key.Value(); }
    static bool IsMissing(const Ecs::Umpire::BranchId& key) { return !key.HasValue(); }
};

namespace Ecs::Umpire {

class CharacterDatabase;

// An effect of a mutation level; nothing of its own beyond the effect.
class MutationEffect : public Effect {
public:
    using Effect::Effect;
};

// One level of a mutation: what it does and the store product that sells it.
struct MutationEntry {
    std::int32_t Level = 0;
    Trade::ProductId ProductId;
    std::vector<MutationEffect> Effects;
};

// A row of the mutation table. Levels need not start at 1 nor be contiguous.
struct MutationsEntry {
    MutationId Id;
    std::vector<MutationEntry> Levels;
    bool IsFinalTier = false;

    // The highest level present; 0 without levels.
    std::int32_t MaxLevel() const;
    bool ContainsLevel(std::int32_t level) const;
    // The first level entry of that level, or none.
    const MutationEntry* GetEntry(std::int32_t level) const;
};

enum class EMutationUpgradeRequirement : std::int32_t {
    Level = 0,
    OneByOne = 1,
    FullUpgrade = 2,
};

struct MutationParent {
    MutationId Id;
    EMutationUpgradeRequirement Requirement = EMutationUpgradeRequirement::Level;
    std::int32_t RequireLevel = 0;
};

// A mutation as a branch draws it. The empty element (no id, tier 0) has no parents.
struct MutationsBranchesMutationEntry {
    MutationId Id;
    std::int32_t Tier = 0;
    std::vector<MutationParent> Parents;
};

struct MutationsBranchesEntry {
    BranchId Id;
    std::vector<MutationsBranchesMutationEntry> Mutations;

    // The first element of that id, or the empty element.
    MutationsBranchesMutationEntry GetMutation(const MutationId& id) const;
};

class IMutations {
public:
    using Entries = Databases::IDatabase<MutationId, const MutationsEntry*>::EntriesView;

    virtual ~IMutations() = default;
    // None, with the table's logged error, for an id the table lacks.
    virtual const MutationsEntry* Get(const MutationId& id) const = 0;
    virtual bool Has(const MutationId& id) const = 0;
    // The rows in the file's order.
    virtual Entries All() const = 0;
};

class IMutationsBranches {
public:
    using Entries = Databases::IDatabase<BranchId, const MutationsBranchesEntry*>::EntriesView;

    virtual ~IMutationsBranches() = default;
    // None, with the table's logged error, for an id the table lacks.
    virtual const MutationsBranchesEntry* Get(const BranchId& id) const = 0;
    virtual Entries All() const = 0;
};

// Filled once from the character table's "Mutations" array. Throws Platform::DataException, naming
// the row, for a repeated id, a malformed row, a level without effects, or a level outside 0 to
// 255 (a saved level is one byte, so a larger one would come back wrong after a restart).
class Mutations final : public Databases::AContainerDatabase<MutationId, const MutationsEntry*>, public IMutations {
public:
    using Entry = MutationsEntry;
    using Injection = Platform::Di::Interfaces<IMutations, Platform::Di::IDisposable>;

    explicit Mutations(const CharacterDatabase& characters);
    // For tests, over a table of their own.
    Mutations(Platform::Di::ByHand, const nlohmann::json& all, const std::string& fileName);

    const MutationsEntry* Get(const MutationId& id) const override { return ADatabase::Get(id); }
    bool Has(const MutationId& id) const override { return ADatabase::Has(id); }
    Entries All() const override { return ADatabase::All(); }

private:
    std::vector<MutationsEntry> _rows;
};

// Filled once from the character table's "MutationsBranches" array; throws as Mutations does.
class MutationsBranches final : public Databases::AContainerDatabase<BranchId, const MutationsBranchesEntry*>,
                                public IMutationsBranches {
public:
    using Entry = MutationsBranchesEntry;
    using MutationEntry = MutationsBranchesMutationEntry;
    using MutationParent = ::Ecs::Umpire::MutationParent;
    using Injection = Platform::Di::Interfaces<IMutationsBranches, Platform::Di::IDisposable>;

    explicit MutationsBranches(const CharacterDatabase& characters);
    MutationsBranches(Platform::Di::ByHand, const nlohmann::json& all, const std::string& fileName);

    const MutationsBranchesEntry* Get(const BranchId& id) const override { return ADatabase::Get(id); }
    Entries All() const override { return ADatabase::All(); }

private:
    std::vector<MutationsBranchesEntry> _rows;
};

} // namespace Ecs::Umpire
