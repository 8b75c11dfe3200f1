// The Umpire context: its unique flags, texts, list look-ups and primary indices.

#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireComponentsLookup.h"
#include "platform/core/Exception.h"

#include "platform/ecs/EntityIndex.h"
#include "support/character/UmpireFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Ecs::Shared::MutationElement;
using Ecs::Umpire::MutationId;
using Support::Character::FakeAura;
using Support::Character::FakeBuff;
using Support::Character::FakeMutation;

class UmpireContextTest : public testing::Test {
protected:
    // The indices are set up before any entity exists, and the look-ups by id, name and owner in
    // the last test depend on them.
    UmpireContextTest() { umpire.InitializeEntityIndices(); }
    UmpireContext umpire;
};

// The numbers are positions in each entity's component table. A component inserted in the middle
// would shift all later ones, and the checks at both ends and in between would catch that. The
// last index is 59 because counting starts at 0.
TEST_F(UmpireContextTest, HasSixtyComponentsEndingWithThePlayerFlag) {
    EXPECT_EQ(UmpireComponentsLookup::TotalComponents, 60);
    EXPECT_EQ(UmpireComponentsLookup::Owner, 0);
    EXPECT_EQ(UmpireComponentsLookup::BaseCharacter, 12);
    EXPECT_EQ(UmpireComponentsLookup::ImposedMutations, 37);
    EXPECT_EQ(UmpireComponentsLookup::Player, 59);
}

TEST_F(UmpireContextTest, ImplementsTheNineSharedEntityInterfaces) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_TRUE((std::is_base_of_v<Ecs::Umpire::IAliasEntity, UmpireEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Umpire::IDeadEntity, UmpireEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::IIdEntity, UmpireEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::INameEntity, UmpireEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Structures::INpcEntity, UmpireEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Handlers::IOwnerEntity, UmpireEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Views::IPlayerEntity, UmpireEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Quests::IRewardsEntity, UmpireEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Umpire::ITeamEntity, UmpireEntity>));
}

// Setting the flag on the context creates an entity when none has it and keeps the existing one
// when it is set again. The count stays at 1 after the second call.
TEST_F(UmpireContextTest, UniquePlayerFlagMakesOneEntityAndDestroysItWhole) {
    EXPECT_EQ(umpire.playerEntity(), nullptr);
    umpire.isPlayer(true);
    UmpireEntity* player = umpire.playerEntity();
    ASSERT_NE(player, nullptr);
    // Gives the entity something besides the flag, so that the count of 0 further down proves that
    // clearing the flag destroys the entity along with its other components.
    player->AddHealth(5);
    umpire.isPlayer(true);
    EXPECT_EQ(umpire.playerEntity(), player);
    EXPECT_EQ(umpire.count(), 1);
    umpire.isPlayer(false);
    EXPECT_EQ(umpire.playerEntity(), nullptr);
    EXPECT_EQ(umpire.count(), 0); // the entity went, not just its flag
    umpire.isAttacker(true);
    EXPECT_TRUE(umpire.isAttacker());
    EXPECT_NE(umpire.attackerEntity(), nullptr);
}

// Most components print a short name with their value in brackets, and flags print just a name.
// The name need not match the component's: AdditionalStationCraftSpeed prints as
// StationCraftSpeed. FakeDeath and Dead print their full type name instead.
TEST_F(UmpireContextTest, TextsOfComponents) {
    UmpireEntity& entity = *umpire.CreateEntity();
    entity.AddHealth(12.5f);
    entity.AddAdditionalStationCraftSpeed(0.25f);
    entity.AddCharacterId("Player");
    entity.AddMaxLevel(20);
    // The character itself is not printed. The text is the fixed word Base.
    entity.AddBaseCharacter(std::make_shared<Ecs::Umpire::Character>());
    entity.isEnoughCoinsForMutations(true);
    entity.isPlayer(true);
    entity.isFakeDeath(true);
    entity.isDead(true);
    auto text = [&](int index) { return entity.GetComponent(index)->ToString({}); };
    EXPECT_EQ(text(UmpireComponentsLookup::Health), "Health[12.5]");
    EXPECT_EQ(text(UmpireComponentsLookup::AdditionalStationCraftSpeed), "StationCraftSpeed[0.25]");
    EXPECT_EQ(text(UmpireComponentsLookup::CharacterId), "CharacterId[Player]");
    EXPECT_EQ(text(UmpireComponentsLookup::MaxLevel), "MaxLevel[20]");
    EXPECT_EQ(text(UmpireComponentsLookup::BaseCharacter), "Base");
    EXPECT_EQ(text(UmpireComponentsLookup::EnoughCoinsForMutations), "HasEnoughCoinsForMutations");
    EXPECT_EQ(text(UmpireComponentsLookup::Player), "IsPlayer");
    EXPECT_EQ(text(UmpireComponentsLookup::FakeDeath), "Ecs.Umpire.FakeDeathComponent");
    EXPECT_EQ(text(UmpireComponentsLookup::Dead), "Ecs.Umpire.DeadComponent");
}

TEST_F(UmpireContextTest, ListTextsCountTheListAndAreEmptyWithoutOne) {
    UmpireEntity& entity = *umpire.CreateEntity();
    using BuffList = std::vector<std::shared_ptr<Ecs::Umpire::IBuff>>;
    entity.AddBuffs(
        std::make_shared<BuffList>(BuffList{std::make_shared<FakeBuff>("A"), std::make_shared<FakeBuff>("B")}));
    // A null list is accepted and prints empty brackets, which keeps it apart from an empty list
    // that would count 0.
    entity.AddAuras(nullptr);
    entity.AddSubscriptionBuffs(nullptr);
    auto text = [&](int index) { return entity.GetComponent(index)->ToString({}); };
    EXPECT_EQ(text(UmpireComponentsLookup::Buffs), "Buffs[2]");
    EXPECT_EQ(text(UmpireComponentsLookup::Auras), "Auras[]");
    // The subscription buffs always count, even a list nobody gave.
    EXPECT_EQ(text(UmpireComponentsLookup::SubscriptionBuffs), "SubscriptionBuffs[0]");
    // A component that was never filled already owns an empty list, so its List can be used
    // without a null check.
    Ecs::Umpire::SubscriptionBuffsComponent fresh;
    ASSERT_NE(fresh.List, nullptr);
    EXPECT_EQ(fresh.ToString({}), "SubscriptionBuffs[0]");
}

// All these look-ups walk the list from the front. What they return on a miss differs: a null
// pointer for auras and mutations, a pair with false and 0 for levels, and a default element for
// imposed mutations.
TEST_F(UmpireContextTest, ListLookUpsGoInOrderAndCompareOrdinally) {
    using AuraList = std::vector<std::shared_ptr<Ecs::Umpire::IAura>>;
    // Kept in a variable because another aura with the same text follows it in the list. Comparing
    // pointers proves that Get returns the earlier one.
    auto first = std::make_shared<FakeAura>("Bleeding");
    Ecs::Umpire::AurasComponent auras;
    auras.List = std::make_shared<AuraList>(
        AuraList{std::make_shared<FakeAura>("Root"), first, std::make_shared<FakeAura>("Bleeding")});
    EXPECT_TRUE(auras.Contains("Bleeding"));
    EXPECT_FALSE(auras.Contains("bleeding"));
    EXPECT_EQ(auras.Get("Bleeding"), first);
    EXPECT_EQ(auras.Get("Slowdown"), nullptr);

    Ecs::Umpire::BuffsComponent buffs;
    // Contains has to answer false on a null List instead of following the pointer.
    EXPECT_FALSE(buffs.Contains("Any")); // no list at all
    buffs.List = std::make_shared<std::vector<std::shared_ptr<Ecs::Umpire::IBuff>>>();
    buffs.List->push_back(std::make_shared<FakeBuff>("Warm"));
    EXPECT_TRUE(buffs.Contains("Warm"));

    Ecs::Umpire::CurrentMutationsComponent current;
    // The same mutation is listed at levels 2 and 3. TryGetLevel takes the first match, so it
    // gives 2 and not the highest level.
    current.List = std::make_shared<std::vector<MutationElement>>(
        std::vector<MutationElement>{{MutationId("Claws"), 2}, {MutationId("Claws"), 3}});
    EXPECT_EQ(current.TryGetLevel(MutationId("Claws")), std::make_pair(true, 2));
    EXPECT_EQ(current.TryGetLevel(MutationId("Skin")), std::make_pair(false, 0));

    Ecs::Umpire::ImposedMutationsComponent imposed;
    imposed.List = current.List;
    // This look-up compares name and level together, so it passes over the entry at level 2 and
    // finds the one at 3.
    EXPECT_EQ(imposed.Get(MutationId("Claws"), 3).Level, 3);
    // No entry has level 4. The result is an element with an empty id and level 0, so callers must
    // test for that and cannot expect a null or an exception.
    MutationElement missing = imposed.Get(MutationId("Claws"), 4);
    EXPECT_EQ(missing.Name, MutationId());
    EXPECT_EQ(missing.Level, 0);

    auto claws2 = std::make_shared<FakeMutation>("Claws", 2);
    Ecs::Umpire::MutationsComponent mutations;
    mutations.List = std::make_shared<std::vector<std::shared_ptr<Ecs::Umpire::IMutation>>>(
        std::vector<std::shared_ptr<Ecs::Umpire::IMutation>>{std::make_shared<FakeMutation>("Claws", 1), claws2});
    EXPECT_EQ(mutations.Get(MutationId("Claws"), 2), claws2);
    EXPECT_EQ(mutations.Get(MutationId("Claws"), 5), nullptr);
}

// The conversions are implicit, so a component can stand where its value is expected. The text
// component converts to a reference to its string.
TEST_F(UmpireContextTest, SingleFieldComponentsConvertToTheirValue) {
    Ecs::Umpire::HealthComponent health;
    health.Value = 3;
    float value = health;
    EXPECT_EQ(value, 3);
    Ecs::Umpire::CharacterIdComponent id;
    id.Value = "Walker";
    const std::string& name = id;
    EXPECT_EQ(name, "Walker");
}

// A primary index maps each key to one entity, so adding a taken id or name throws at the moment
// of adding. Ids and names are guarded separately, and each is tried on the second entity.
TEST_F(UmpireContextTest, PrimaryIndicesRefuseASecondEntityWithATakenKey) {
    UmpireEntity& first = *umpire.CreateEntity();
    first.AddId(InstanceId(4));
    first.AddName("Player");
    EXPECT_EQ(umpire.entityIndexId().GetEntity(InstanceId(4)), &first);
    UmpireEntity& second = *umpire.CreateEntity();
    EXPECT_THROW(second.AddId(InstanceId(4)), Platform::Exception);
    EXPECT_THROW(second.AddName("Player"), Platform::Exception);
    // The owner index returns a set, which is empty for an unknown key. The 4 was added as an id
    // and not as an owner, so the two indices must not mix.
    EXPECT_TRUE(umpire.entityIndexOwner().GetEntities(InstanceId(4)).Empty());
}

} // namespace
