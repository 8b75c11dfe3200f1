// The Aura context: its fourteen components in their final order, the accessor interfaces it
// shares with other contexts, its display texts and its entity indices.

#include "ecs/Aura/AuraContext.h"
#include "ecs/ContextSchemaReport.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

TEST(AuraContext, HoldsItsFourteenComponentsInTheirFinalOrder) {
    // The position in this list is the component's index, from Applicator at 0 to IconId at 13.
    // The vectors are compared whole, so a swapped, missing or extra name fails.
    const std::vector<std::string> order = {
        "Applicator", "Aura",  "AuraImplementation", "AuraState", "Buff",     "Lifetime", "Tier",
        "Unique",     "Float", "Destroyed",          "Owner",     "Duration", "Icon",     "IconId"};
    EXPECT_EQ(AuraComponentsLookup::componentNames(), order);
    EXPECT_EQ(AuraComponentsLookup::TotalComponents, 14);
    EXPECT_EQ(std::string(AuraAttribute::name), "Aura");
    AuraContext auras;
    EXPECT_EQ(auras.contextInfo().name, "Aura");
    for (const auto& row : kContextSchemaReport) {
        // The string_view makes this a comparison of characters rather than of pointers.
        if (row.name != std::string_view("Aura")) continue;
        EXPECT_TRUE(row.final);
        EXPECT_EQ(row.declared, 14);
        // The four are the look-ups by applicator, kind, state and owner exercised in the last
        // test here.
        EXPECT_EQ(row.indices, 4);
    }
}

TEST(AuraContext, AnAuraIsReadThroughTheInterfacesOfItsSharedComponents) {
    // These checks run at compile time, so dropping an interface from AuraEntity stops the build
    // instead of failing a test.
    static_assert(std::is_base_of_v<Ecs::Attack::IApplicatorEntity, AuraEntity>);
    static_assert(std::is_base_of_v<Ecs::Auras::IAuraEntity, AuraEntity>);
    static_assert(std::is_base_of_v<Ecs::Games::IDestroyedEntity, AuraEntity>);
    static_assert(std::is_base_of_v<Ecs::Structures::IDurationEntity, AuraEntity>);
    static_assert(std::is_base_of_v<Ecs::Duderos::IFloatEntity, AuraEntity>);
    static_assert(std::is_base_of_v<Ecs::Structures::IIconEntity, AuraEntity>);
    static_assert(std::is_base_of_v<Ecs::Structures::IIconIdEntity, AuraEntity>);
    static_assert(std::is_base_of_v<Ecs::Handlers::IOwnerEntity, AuraEntity>);
    AuraContext auras;
    AuraEntity* aura = auras.CreateEntity();
    Ecs::Duderos::IFloatEntity& parameter = *aura;
    parameter.AddFloat(0.3f);
    // Exact comparison works because 0.3f is stored and read back with no arithmetic in between.
    // Writing through the interface and reading through the entity shows that both reach one
    // component.
    EXPECT_EQ(aura->float_().Value, 0.3f);
    Ecs::Games::IDestroyedEntity& ended = *aura;
    ended.isDestroyed(true);
    EXPECT_TRUE(aura->isDestroyed());
}

TEST(AuraContext, AnAuraPrintsItsKindAndTierAndTheBareNamesOfTheRest) {
    AuraContext auras;
    AuraEntity* aura = auras.CreateEntity();
    aura->AddAura(Ecs::Umpire::AuraId("Aura.Root"));
    // The implementation and the buff are null here, and the text must still come out with their
    // bare names.
    aura->AddAuraImplementation(nullptr);
    aura->AddBuff(nullptr);
    aura->AddLifetime(1.5f);
    aura->AddTier(Storekeeper::EPropertyLevel::Tier3);
    aura->isUnique(true);
    // The parts stand in index order: Aura 1, AuraImplementation 2, Buff 4, Lifetime 5, Tier 6,
    // Unique 7. The lifetime's 1.5 is not shown, and the tier shows its value in brackets without
    // the component's name.
    EXPECT_EQ(aura->ToString(), "Entity_0(Aura[Aura.Root], AuraImplementation, Buff, Lifetime, [Tier3], Unique)");
}

TEST(AuraContext, AurasAreFoundByApplicatorKindStateAndOwner) {
    AuraContext auras;
    auras.InitializeEntityIndices();
    AuraEntity* aura = auras.CreateEntity();
    // Applicator and owner get different ids, so an index that read the wrong one of the two would
    // miss the aura.
    aura->AddApplicator(InstanceId(1));
    aura->AddOwner(InstanceId(2));
    aura->AddAura(Ecs::Umpire::AuraId("Aura.Bleeding"));
    aura->AddAuraState(Ecs::Auras::EAuraState::Added);
    EXPECT_TRUE(GetEntitiesWithApplicator(auras, InstanceId(1)).Contains(aura));
    EXPECT_TRUE(GetEntitiesWithOwner(auras, InstanceId(2)).Contains(aura));
    EXPECT_TRUE(GetEntitiesWithAura(auras, Ecs::Umpire::AuraId("Aura.Bleeding")).Contains(aura));
    // Replacing the state has to move the aura between keys: it must appear under Running and also
    // leave Added, or systems asking for the old state would still get it.
    aura->ReplaceAuraState(Ecs::Auras::EAuraState::Running);
    EXPECT_TRUE(GetEntitiesWithAuraState(auras, Ecs::Auras::EAuraState::Running).Contains(aura));
    EXPECT_TRUE(GetEntitiesWithAuraState(auras, Ecs::Auras::EAuraState::Added).Empty());
}

} // namespace
