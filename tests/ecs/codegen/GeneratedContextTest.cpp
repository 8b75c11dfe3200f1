// The generated accessors, matchers, unique helpers, shared interfaces and indices, on two
// small contexts generated from tests/ecs/codegen/*.schema.

#include "ecs/AllContexts.h"
#include "ecs/Alpha/AlphaMatcher.h"
#include "ecs/ContextSchemaReport.h"

#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Gen::ETestTeam;
using Gen::TestId;

struct Contexts {
    AlphaContext alpha;
    BetaContext beta;
    Contexts() {
        alpha.InitializeEntityIndices();
        beta.InitializeEntityIndices();
    }
};

TEST(GeneratedContext, LookupNamesTypesAndContextInfo) {
    EXPECT_EQ(AlphaComponentsLookup::TotalComponents, 9);
    EXPECT_EQ(AlphaComponentsLookup::Position, 2);
    EXPECT_EQ(AlphaComponentsLookup::componentNames()[8], "Paused");
    EXPECT_EQ(*AlphaComponentsLookup::componentTypes()[5], typeid(Gen::BagComponent));
    AlphaContext alpha;
    EXPECT_EQ(alpha.contextInfo().name, "Alpha");
    EXPECT_EQ(alpha.totalComponents(), 9);
    EXPECT_EQ(std::string(AlphaAttribute::name), "Alpha");
}

TEST(GeneratedContext, DataAccessors) {
    Contexts c;
    AlphaEntity* e = c.alpha.CreateEntity();
    EXPECT_FALSE(e->hasPosition());
    e->ReplacePosition(1, 2); // adds when absent
    EXPECT_TRUE(e->hasPosition());
    EXPECT_EQ(e->position().Y, 2);
    e->ReplacePosition(3, 4);
    EXPECT_EQ(e->position().X, 3);
    EXPECT_THROW(e->AddPosition(5, 6), Platform::Exception);
    EXPECT_TRUE(e->TryRemovePosition());
    EXPECT_FALSE(e->TryRemovePosition()); // absent: false, nothing changes
    EXPECT_THROW(e->RemovePosition(), Platform::Exception);
    EXPECT_THROW(e->position(), Platform::Exception);
}

TEST(GeneratedContext, FlagAccessorsAddOnceAndIgnoreClearingAnAbsentFlag) {
    Contexts c;
    AlphaEntity* e = c.alpha.CreateEntity();
    int added = 0;
    e->OnComponentAdded().Subscribe([&](auto*, int, auto*) { ++added; });
    e->isDestroyed(false); // absent: nothing
    e->isDestroyed(true);
    e->isDestroyed(true);
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(e->isDestroyed());
    e->isDestroyed(false);
    EXPECT_FALSE(e->isDestroyed());
}

TEST(GeneratedContext, DisplayTextsFromNameLiteralAndHandWrittenMembers) {
    Contexts c;
    AlphaEntity* e = c.alpha.CreateEntity();
    e->AddId(TestId{7});
    e->AddName("Player");
    e->AddBag(std::make_shared<std::vector<int>>());
    e->AddTeam(ETestTeam::Player);
    EXPECT_EQ(e->ToString(), "Entity_0(Id[#7], Player, Team, Backpack)");
    const TestId id = e->id(); // the hand-written conversion
    EXPECT_EQ(id.Value, 7);
}

// A replace writes into the component it holds alone when that is safe, and makes a new one when
// an argument may be a field of that very component: swapping two fields by reference through
// an in-place write would read one after overwriting it.
TEST(GeneratedContext, ReplaceAssignsInPlaceOnlyWhereNoArgumentCanAliasAField) {
    Contexts c;
    AlphaEntity* e = c.alpha.CreateEntity();
    e->AddPosition(1, 2);
    Platform::Ecs::IComponent* position = e->GetComponent(AlphaComponentsLookup::Position);
    e->ReplacePosition(e->position().Y, e->position().X); // by value: read before the write
    EXPECT_EQ(e->GetComponent(AlphaComponentsLookup::Position), position);
    EXPECT_EQ(e->position().X, 2);
    EXPECT_EQ(e->position().Y, 1);

    // One field by reference: a self-assignment. The multi index follows a key written in place.
    const auto items = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    const auto others = std::make_shared<std::vector<int>>();
    e->AddBag(items);
    Platform::Ecs::IComponent* bag = e->GetComponent(AlphaComponentsLookup::Bag);
    e->ReplaceBag(e->bag().Array);
    EXPECT_EQ(e->GetComponent(AlphaComponentsLookup::Bag), bag);
    EXPECT_EQ(e->bag().Array, items);
    EXPECT_TRUE(GetEntitiesWithBag(c.alpha, items).Contains(e));
    e->ReplaceBag(others);
    EXPECT_EQ(e->GetComponent(AlphaComponentsLookup::Bag), bag);
    EXPECT_TRUE(GetEntitiesWithBag(c.alpha, items).Empty());
    EXPECT_TRUE(GetEntitiesWithBag(c.alpha, others).Contains(e));

    e->AddName("first"); // its primary index compares the old and the new key: a new object
    Platform::Ecs::IComponent* name = e->GetComponent(AlphaComponentsLookup::Name);
    e->ReplaceName("second");
    EXPECT_NE(e->GetComponent(AlphaComponentsLookup::Name), name);
    EXPECT_EQ(e->name().Value, "second");

    c.alpha.SetSettings(0.5f, "en");
    AlphaEntity* holder = c.alpha.settingsEntity();
    Platform::Ecs::IComponent* settings = holder->GetComponent(AlphaComponentsLookup::Settings);
    holder->ReplaceSettings(0.25f, c.alpha.settings().Language);
    EXPECT_NE(holder->GetComponent(AlphaComponentsLookup::Settings), settings);
    EXPECT_EQ(c.alpha.settings().Language, "en");
    EXPECT_EQ(c.alpha.settings().Volume, 0.25f);
}

TEST(GeneratedContext, UniqueDataHelpers) {
    Contexts c;
    EXPECT_FALSE(c.alpha.hasSettings());
    EXPECT_THROW(c.alpha.settings(), Platform::Exception);
    EXPECT_THROW(c.alpha.RemoveSettings(), Platform::Exception);

    c.alpha.ReplaceSettings(0.5f, "en"); // sets when absent
    AlphaEntity* holder = c.alpha.settingsEntity();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(c.alpha.settings().Language, "en");
    try {
        c.alpha.SetSettings(1.0f, "de");
        FAIL();
    } catch (const Platform::Exception& e) {
        EXPECT_EQ(e.Message(), "Could not set Settings!\nAlpha already has an entity with Gen.SettingsComponent!");
        EXPECT_EQ(e.Hint(), "You should check if the context already has a settingsEntity before setting it or use "
                            "context.ReplaceSettings().");
    }
    c.alpha.ReplaceSettings(1.0f, "de");
    EXPECT_EQ(c.alpha.settingsEntity(), holder);
    EXPECT_EQ(c.alpha.settings().Volume, 1.0f);

    holder->AddName("carrier");
    c.alpha.RemoveSettings(); // destroys the whole entity
    EXPECT_FALSE(holder->isEnabled());
    EXPECT_EQ(GetEntityWithName(c.alpha, "carrier"), nullptr);
}

TEST(GeneratedContext, UniqueFlagHelpers) {
    Contexts c;
    c.alpha.isPaused(true);
    c.alpha.isPaused(true);
    EXPECT_EQ(c.alpha.count(), 1);
    EXPECT_TRUE(c.alpha.isPaused());
    AlphaEntity* holder = c.alpha.pausedEntity();
    c.alpha.isPaused(false);
    EXPECT_FALSE(holder->isEnabled());
    EXPECT_EQ(c.alpha.count(), 0);
}

TEST(GeneratedContext, MatchersAreBuiltOnceAndNameTheirComponents) {
    EXPECT_EQ(&AlphaMatcher::Position(), &AlphaMatcher::Position());
    EXPECT_EQ(AlphaMatcher::AllOf({std::cref(AlphaMatcher::Position()), std::cref(AlphaMatcher::Team())}).ToString(),
              "AllOf(Position, Team)");
    EXPECT_EQ(AlphaMatcher::AnyOf({AlphaComponentsLookup::Id, AlphaComponentsLookup::Name}).ToString(),
              "AnyOf(Id, Name)");
}

// Works on any entity that can have an Id and the Destroyed flag.
void MarkForRemoval(Gen::IIdEntity& idEntity, Gen::IDestroyedEntity& flagEntity, int id) {
    idEntity.ReplaceId(TestId{id});
    flagEntity.isDestroyed(true);
}

TEST(GeneratedContext, SharedInterfacesWorkOnEntitiesOfBothContexts) {
    Contexts c;
    AlphaEntity* a = c.alpha.CreateEntity();
    BetaEntity* b = c.beta.CreateEntity();
    MarkForRemoval(*a, *a, 1);
    MarkForRemoval(*b, *b, 1); // the same key in another context's index is no conflict
    EXPECT_EQ(GetEntityWithId(c.alpha, TestId{1}), a);
    EXPECT_EQ(GetEntityWithId(c.beta, TestId{1}), b);
    EXPECT_TRUE(b->isDestroyed());
    EXPECT_NE(AlphaComponentsLookup::Id, BetaComponentsLookup::Id); // each context numbers it by its own list
}

TEST(GeneratedContext, IndexKindsAndKeyEquality) {
    Contexts c;
    AlphaEntity* a = c.alpha.CreateEntity();
    AlphaEntity* b = c.alpha.CreateEntity();

    // A composite field is passed as its parts; its key compares by the number alone.
    a->AddItem(12, "rifle");
    EXPECT_EQ(GetEntityWithItem(c.alpha, Gen::TestInstanceId(12, "something else")), a);
    EXPECT_THROW(b->AddItem(12, "knife"), Platform::Exception);
    EXPECT_EQ(a->item().Value.Target, "rifle");

    a->AddTeam(ETestTeam::Mutants);
    b->AddTeam(ETestTeam::Mutants);
    EXPECT_EQ(GetEntitiesWithTeam(c.alpha, ETestTeam::Mutants).Count(), 2);
    b->ReplaceTeam(ETestTeam::Player);
    EXPECT_EQ(GetEntitiesWithTeam(c.alpha, ETestTeam::Mutants).Count(), 1);
    EXPECT_TRUE(GetEntitiesWithTeam(c.alpha, ETestTeam::Player).Contains(b));

    auto bag = std::make_shared<std::vector<int>>(std::vector<int>{1});
    a->AddBag(bag);
    EXPECT_TRUE(GetEntitiesWithBag(c.alpha, bag).Contains(a));
    EXPECT_TRUE(GetEntitiesWithBag(c.alpha, std::make_shared<std::vector<int>>(*bag)).Empty());

    // The by-name API stays, and a second build of the indices is refused.
    EXPECT_EQ(c.alpha.GetEntityIndex("Team").name(), "Team");
    EXPECT_THROW(c.alpha.InitializeEntityIndices(), Platform::Exception);
}

TEST(GeneratedContext, SchemaReportCountsDeclaredAgainstExpected) {
    ASSERT_EQ(kContextSchemaReport.size(), 2u);
    EXPECT_STREQ(kContextSchemaReport[0].name, "Alpha");
    EXPECT_EQ(kContextSchemaReport[0].declared, 9);
    EXPECT_TRUE(kContextSchemaReport[0].final);
    EXPECT_EQ(kContextSchemaReport[1].declared, 2);
    EXPECT_EQ(kContextSchemaReport[1].expected, 3);
    EXPECT_FALSE(kContextSchemaReport[1].final);
}

} // namespace
