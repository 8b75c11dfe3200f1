// The Shared context: its component list and kinds, the unique accessors and the display texts.

#include "ecs/Shared/SharedContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every component of the context, in index order; the kinds below are read off the generated code.
// clang-format off
#define SHARED_COMPONENTS(X)                                                                                           \
    X(AdvertiseBlocked)                                                                                                \
    X(Arena)                                                                                                           \
    X(ArenaState)                                                                                                      \
    X(BlueprintsLevels)                                                                                                \
    X(Float)                                                                                                           \
    X(IntRange)                                                                                                        \
    X(DownloadBundles)                                                                                                 \
    X(Downloading)                                                                                                     \
    X(DownloadProgress)                                                                                                \
    X(DownloadSize)                                                                                                    \
    X(DownloadStatus)                                                                                                  \
    X(Destroyed)                                                                                                       \
    X(Id)                                                                                                              \
    X(InternetConnection)                                                                                              \
    X(Location)                                                                                                        \
    X(Name)                                                                                                            \
    X(SaveEnable)                                                                                                      \
    X(AdditionalBuildings)                                                                                             \
    X(AllowInterstitialAds)                                                                                            \
    X(CatalogInitialized)                                                                                              \
    X(CharacterNames)                                                                                                  \
    X(ChestVip)                                                                                                        \
    X(Clothes)                                                                                                         \
    X(Cohort)                                                                                                          \
    X(CompensationItems)                                                                                               \
    X(CompletedOneTimeScenarios)                                                                                       \
    X(CountDropboxRewards)                                                                                             \
    X(CurrentBuildingsPresetVersion)                                                                                   \
    X(CurrentLocation)                                                                                                 \
    X(Customer)                                                                                                        \
    X(DailyReward)                                                                                                     \
    X(DestinationAddress)                                                                                              \
    X(DisableArrowDestinationAddress)                                                                                  \
    X(FirstRun)                                                                                                        \
    X(FpsSetting)                                                                                                      \
    X(GameSettings)                                                                                                    \
    X(GameTime)                                                                                                        \
    X(GlobalTime)                                                                                                      \
    X(GraphicSetting)                                                                                                  \
    X(GuaranteedDropboxRewards)                                                                                        \
    X(HudMarks)                                                                                                        \
    X(Inventory)                                                                                                       \
    X(LastWeaponType)                                                                                                  \
    X(LatestPurchase)                                                                                                  \
    X(LocationScene)                                                                                                   \
    X(MaxGearScore)                                                                                                    \
    X(Motorcycle)                                                                                                      \
    X(Mutations)                                                                                                       \
    X(OfferShow)                                                                                                       \
    X(OncePerSessionSituationalOffers)                                                                                 \
    X(OpenedBlueprints)                                                                                                \
    X(OpenedBuildings)                                                                                                 \
    X(OpenedFilters)                                                                                                   \
    X(Pause)                                                                                                           \
    X(PaymentCompliant)                                                                                                \
    X(PetClothes)                                                                                                      \
    X(PlayTime)                                                                                                        \
    X(PlayTimeRewards)                                                                                                 \
    X(PlayTimeRewardsProgress)                                                                                         \
    X(PlayTimeRewardState)                                                                                             \
    X(Preset)                                                                                                          \
    X(QuestHistory)                                                                                                    \
    X(QuestionnaireReward)                                                                                             \
    X(SaveCharacter)                                                                                                   \
    X(SaveRequested)                                                                                                   \
    X(Scene)                                                                                                           \
    X(ShopCohort)                                                                                                      \
    X(ShownHelpMessages)                                                                                               \
    X(SituationalOffersData)                                                                                           \
    X(Skin)                                                                                                            \
    X(Stations)                                                                                                        \
    X(Subscriptions)                                                                                                   \
    X(TimeOfDay)                                                                                                       \
    X(TimeOfDayProgress)                                                                                               \
    X(TimeOfDaySettings)                                                                                               \
    X(TimeSpeed)                                                                                                       \
    X(TravelCostMultiplier)                                                                                            \
    X(TutorialCompleteStatus)                                                                                          \
    X(Tutorial)                                                                                                        \
    X(TutorialLocationsProgress)                                                                                       \
    X(TutorialPreviousStep)                                                                                            \
    X(UpdateInfo)                                                                                                      \
    X(Changed)                                                                                                         \
    X(Timestamp)                                                                                                       \
    X(Active)                                                                                                          \
    X(Player)                                                                                                          \
    X(Position)                                                                                                        \
    X(Rotation)                                                                                                        \
    X(Refilling)
// clang-format on

struct ComponentKind {
    // Filled from the macro argument turned into text, so it is spelled exactly like the accessor
    // names that the probes look for.
    std::string name;
    bool flag;   // the entity has is<Name>(bool)
    // The two kinds are independent. Player is both a flag and unique, Arena is unique but carries
    // data, Pause is a flag that several entities may have, and Name is neither.
    bool unique; // the context has Set<Name> (unique data) or is<Name>(bool) (unique flag)
};

// Detected from the generated accessors; templates so that a missing accessor is just false.
#define SHARED_PROBES(Name)                                                                                            \
    template <typename TEntity>                                                                                        \
    constexpr bool IsFlag##Name = requires(TEntity & e) {                                                              \
        e.is##Name(true);                                                                                              \
    };                                                                                                                 \
    template <typename TContext>                                                                                       \
    constexpr bool IsUnique##Name = requires {                                                                         \
        &TContext::Set##Name;                                                                                          \
    }                                                                                                                  \
    || requires(TContext & c) { c.is##Name(true); };
// Expands to two constexpr variable templates for each component. The probes pass true, so a
// getter without arguments does not count as a flag setter. The unique probe takes the address of
// Set<Name>, which works for a single function; if a setter were overloaded, the address would be
// ambiguous and the component would read as not unique unless the context also had the flag
// setter.
SHARED_COMPONENTS(SHARED_PROBES)
#undef SHARED_PROBES

#define SHARED_KIND(Name) ComponentKind{#Name, IsFlag##Name<SharedEntity>, IsUnique##Name<SharedContext>},
std::vector<ComponentKind> Kinds() { return {SHARED_COMPONENTS(SHARED_KIND)}; }
#undef SHARED_KIND

// The pointer to member picks which of the two bools to filter by, so one function serves both
// lists. Names come out in table order because Kinds() is built from the same macro, and the
// expected lists must therefore follow that order too.
std::vector<std::string> NamesWhere(bool ComponentKind::*kind) {
    std::vector<std::string> names;
    // The vector returned by Kinds() is a temporary that lives until the loop ends. The names are
    // copied into the result, so nothing refers to it afterwards.
    for (const ComponentKind& component : Kinds()) {
        if (component.*kind) names.push_back(component.name);
    }
    return names;
}

// One named batch for all the arena tests, so that a test can compare the stored batch with the
// very value it passed in.
const Ecs::Shared::ArenaBatchId kBatch{"Batch.1"};

// Gives the same arguments on each call. When a test calls it twice, the second failure can come
// only from the component being present already and not from different data.
void SetFreshArena(SharedContext& context) { context.SetArena(0, kBatch, 0, {}, {}, false); }

// Spot checks at both ends and in between pin the numbers themselves, and the name comparison
// further down then pins the whole order. Inserting a component in the middle shifts all later
// indices, so the macro table, these constants and both counts have to change together.
TEST(SharedContext, ComponentIndicesFollowTheTable) {
    EXPECT_EQ(SharedComponentsLookup::TotalComponents, 89);
    EXPECT_EQ(SharedComponentsLookup::AdvertiseBlocked, 0);
    EXPECT_EQ(SharedComponentsLookup::Arena, 1);
    EXPECT_EQ(SharedComponentsLookup::Destroyed, 11);
    EXPECT_EQ(SharedComponentsLookup::Name, 15);
    EXPECT_EQ(SharedComponentsLookup::OfferShow, 48);
    EXPECT_EQ(SharedComponentsLookup::ShopCohort, 66);
    EXPECT_EQ(SharedComponentsLookup::Changed, 82);
    EXPECT_EQ(SharedComponentsLookup::Player, 85);
    // The last index is one less than the total, 88 against 89, because indices start at 0.
    EXPECT_EQ(SharedComponentsLookup::Refilling, 88);

    SharedContext context;
    EXPECT_EQ(context.contextInfo().name, "Shared");
    EXPECT_EQ(context.totalComponents(), 89);
    // Rebuilding the names from the macro table ties that table to the context's own list. A
    // component missing from the macro, or placed differently, fails here; otherwise it would be
    // left out of the unique and flag checks without notice.
    std::vector<std::string> names;
    for (const ComponentKind& component : Kinds()) names.push_back(component.name);
    EXPECT_EQ(SharedComponentsLookup::componentNames(), names);
    // The type table runs parallel to the names, one entry for each index, so its length must
    // match as well.
    EXPECT_EQ(SharedComponentsLookup::componentTypes().size(), 89u);
    // Customer is number 29 when the table is counted from 0, and its class lacks the usual
    // Component suffix. The entry is a pointer, and dereferencing it compares the type_info
    // objects by type rather than by address.
    EXPECT_EQ(*SharedComponentsLookup::componentTypes()[29], typeid(Ecs::Shared::Customer));
}

// Both expected lists are written by hand while the actual ones are probed from the accessors, so
// a component that gains or loses its unique or flag form shows up as a difference. Order matters
// in the comparison: new names go in at their table position, not at the end.
TEST(SharedContext, UniqueAndFlagComponents) {
    const std::vector<std::string> unique{"AdvertiseBlocked",
                                          "Arena",
                                          "ArenaState",
                                          "BlueprintsLevels",
                                          "DownloadBundles",
                                          "SaveEnable",
                                          "AllowInterstitialAds",
                                          "CharacterNames",
                                          "ChestVip",
                                          "CompletedOneTimeScenarios",
                                          "DailyReward",
                                          "DisableArrowDestinationAddress",
                                          "FirstRun",
                                          "GameSettings",
                                          "GlobalTime",
                                          "HudMarks",
                                          "LatestPurchase",
                                          "LocationScene",
                                          "Motorcycle",
                                          "OpenedBlueprints",
                                          "OpenedBuildings",
                                          "OpenedFilters",
                                          "PaymentCompliant",
                                          "PlayTime",
                                          "PlayTimeRewards",
                                          "Preset",
                                          "QuestHistory",
                                          "Scene",
                                          "ShownHelpMessages",
                                          "Stations",
                                          "Subscriptions",
                                          "TimeOfDaySettings",
                                          "TutorialCompleteStatus",
                                          "UpdateInfo",
                                          "Player",
                                          "Refilling"};
    // Eight of these fifteen also stand in the unique list, for example ChestVip and Player. The
    // other seven, such as Downloading and Pause, have a setter on the entity but none on the
    // context.
    const std::vector<std::string> flags{"AdvertiseBlocked",
                                         "DownloadBundles",
                                         "Downloading",
                                         "Destroyed",
                                         "SaveEnable",
                                         "AllowInterstitialAds",
                                         "CatalogInitialized",
                                         "ChestVip",
                                         "DisableArrowDestinationAddress",
                                         "Pause",
                                         "PaymentCompliant",
                                         "SaveRequested",
                                         "Changed",
                                         "Active",
                                         "Player"};
    EXPECT_EQ(NamesWhere(&ComponentKind::unique), unique);
    EXPECT_EQ(NamesWhere(&ComponentKind::flag), flags);
    // The sizes are those of the handwritten lists. They make a change to either list deliberate,
    // since the number has to be edited along with it: 36 unique components, of which 8 are flags
    // and 28 carry data.
    EXPECT_EQ(unique.size(), 36u);
    EXPECT_EQ(flags.size(), 15u);
}

// The exception texts are compared in full, so the wording, the line break and the component names
// are part of what callers can rely on.
TEST(SharedContext, SetOnAPresentUniqueFailsWithMessageAndHint) {
    SharedContext context;
    SetFreshArena(context);
    try {
        SetFreshArena(context);
        // FAIL returns from the test at once, so a missing exception ends it here and the checks
        // after the try block do not run.
        FAIL() << "a second SetArena must throw";
    } catch (const Platform::Exception& error) {
        // The message names the component with its namespace, while the hint uses the accessor
        // names. Arena's class lies directly in Ecs, so no Shared part appears before it, unlike
        // UpdateInfo below.
        EXPECT_STREQ(error.what(), "Could not set Arena!\nShared already has an entity with Ecs.ArenaComponent!");
        EXPECT_EQ(error.Hint(), "You should check if the context already has a arenaEntity before setting it or use "
                                "context.ReplaceArena().");
    }
    // A count of 1 shows that the refused Set did not leave a second, half-built entity behind.
    EXPECT_EQ(context.count(), 1);

    // Every unique data component uses its own names, and the article stays "a".
    context.SetUpdateInfo("ResetProgress");
    try {
        context.SetUpdateInfo("Other");
        FAIL() << "a second SetUpdateInfo must throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(),
                     "Could not set UpdateInfo!\nShared already has an entity with Ecs.Shared.UpdateInfoComponent!");
        EXPECT_EQ(error.Hint(), "You should check if the context already has a updateInfoEntity before setting it or "
                                "use context.ReplaceUpdateInfo().");
    }
    // The first value survives, which shows that the check for an existing entity comes before any
    // write.
    EXPECT_EQ(context.updateInfo().Value, "ResetProgress");
}

// The first Replace finds no arena and has to create an entity; the second finds one and must
// reuse it. Code that holds the carrier's pointer therefore keeps a valid one across a Replace.
TEST(SharedContext, ReplaceCreatesWhenAbsentAndKeepsTheCarrierOtherwise) {
    SharedContext context;
    EXPECT_FALSE(context.hasArena());
    context.ReplaceArena(3, kBatch, 2, {1, 2}, {1}, true);
    // An ASSERT rather than an EXPECT, because the lines below read the component and would have
    // nothing to read if it were absent.
    ASSERT_TRUE(context.hasArena());
    SharedEntity* carrier = context.arenaEntity();
    EXPECT_EQ(context.arena().Level, 3);
    EXPECT_EQ(context.arena().CurrentBatch, kBatch);
    EXPECT_EQ(context.arena().RewardsAvailable, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(context.arena().IsRestarted);

    context.ReplaceArena(4, Ecs::Shared::ArenaBatchId::None(), 0, {}, {}, false);
    // The same pointer together with a count of 1 rules out both a second entity and a destroyed
    // and newly created one standing beside the old.
    EXPECT_EQ(context.arenaEntity(), carrier);
    EXPECT_EQ(context.count(), 1);
    EXPECT_EQ(context.arena().Level, 4);
    EXPECT_EQ(context.arena().CurrentBatch.Value(), "");
}

// Removing through the context is not the same as removing a component from its entity. Whoever
// puts a unique component on an entity that also holds other data loses all of that data when the
// context removes the unique one.
TEST(SharedContext, RemovingAUniqueDestroysItsWholeCarrier) {
    SharedContext context;
    // This entity carries three unique components, Player, Arena and ArenaState, plus the ordinary
    // Location. The second entity has no arena and serves as the control that must survive.
    SharedEntity* player = context.CreateEntity();
    player->isPlayer(true);
    player->AddArena(0, kBatch, 0, {}, {}, false);
    player->AddArenaState(Ecs::Shared::EArenaState::None);
    player->AddLocation(Plan::LocationId("City"));
    SharedEntity* other = context.CreateEntity();
    other->AddName("FreeRevive");

    context.RemoveArena();
    // The old pointer is still read after the removal, so the entity object has to outlast its own
    // destruction for this check to work.
    EXPECT_FALSE(player->isEnabled());
    // Player and ArenaState were not named in the removal, yet they are gone because their carrier
    // is. The context's unique lookups must then report nothing instead of the dead entity.
    EXPECT_EQ(context.playerEntity(), nullptr);
    EXPECT_FALSE(context.hasArenaState());
    EXPECT_EQ(context.count(), 1);
    EXPECT_TRUE(other->isEnabled());
}

// For a unique flag, the entity's existence is the value: setting it to true creates a carrier and
// setting it to false destroys that carrier. Repeating either value must change nothing, which is
// why both calls are made twice.
TEST(SharedContext, UniqueFlagSetterCreatesOneEntityAndDestroysIt) {
    SharedContext context;
    context.isChestVip(true);
    context.isChestVip(true);
    EXPECT_EQ(context.count(), 1);
    // Checked before the pointer is dereferenced on the next line, so a missing carrier fails the
    // test instead of crashing it.
    ASSERT_NE(context.chestVipEntity(), nullptr);
    EXPECT_TRUE(context.chestVipEntity()->isChestVip());

    context.isChestVip(false);
    EXPECT_FALSE(context.isChestVip());
    EXPECT_EQ(context.count(), 0);
    context.isChestVip(false); // nothing to destroy
    EXPECT_EQ(context.count(), 0);
}

// Here the flag is set on the entity and not on the context. Setting it again must be ignored
// inside the setter, otherwise listeners would react twice to a single change.
TEST(SharedContext, FlagSetOnTheEntityTwiceNotifiesOnce) {
    SharedContext context;
    SharedEntity* entity = context.CreateEntity();
    int added = 0;
    // The listener captures the counter by reference, and it is subscribed before the first set so
    // that the first notification is counted too.
    entity->OnComponentAdded().Subscribe([&](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*) { ++added; });
    entity->isPlayer(true);
    entity->isPlayer(true);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(entity->componentCount(), 1);
    // The context finds the entity although the flag was not set through it, so the unique lookup
    // follows the components that entities carry and not a record made by the context's own
    // setter.
    EXPECT_EQ(context.playerEntity(), entity);
}

// The setter takes the levels as its one argument. The starting level is a compile-time constant
// of the component, not a stored field, so it is checked by a static_assert and does not have to
// be passed.
TEST(SharedContext, BlueprintsLevelsTakesOpenedAlone) {
    static_assert(Ecs::BlueprintsLevelsComponent::StartUnlockedLevel == 0);
    SharedContext context;
    Ecs::Shared::BlueprintLevels levels;
    // Workbench goes in first although Stove would come first alphabetically, so the order check
    // below can tell insertion order from sorted order.
    levels.Set(Blueprints::BlueprintId("Workbench"), 2);
    levels.Set(Blueprints::BlueprintId("Stove"), 1);
    SharedEntity* entity = context.SetBlueprintsLevels(levels);
    ASSERT_NE(entity, nullptr);
    // A reference into the stored component, not a copy. It is used up to the point where the
    // changed levels are copied from it; after the Replace the levels are read from the context
    // again.
    const auto& opened = context.blueprintsLevels().Opened;
    ASSERT_EQ(opened.Count(), 2u);
    EXPECT_EQ(opened.Entries().begin()->first, Blueprints::BlueprintId("Workbench")); // insertion order kept
    // Find returns a pointer, which is dereferenced to get the level. The count of 2 asserted
    // above makes sure the entries are there first.
    EXPECT_EQ(*opened.Find(Blueprints::BlueprintId("Stove")), 1);

    // Replacing with a copy of the stored levels (how loaders refresh it) works on the same entity.
    Ecs::Shared::BlueprintLevels changed = opened;
    // Setting a key that already exists overwrites its level, here from 1 to 3, and touches only
    // the local copy until Replace stores it.
    changed.Set(Blueprints::BlueprintId("Stove"), 3);
    context.ReplaceBlueprintsLevels(changed);
    EXPECT_EQ(context.blueprintsLevelsEntity(), entity);
    EXPECT_EQ(*context.blueprintsLevels().Opened.Find(Blueprints::BlueprintId("Stove")), 3);
    EXPECT_EQ(*levels.Find(Blueprints::BlueprintId("Stove")), 1); // the caller's value is a copy
}

// TryRemove reports through its result whether there was something to remove. An absent component
// gives false and no notification; a present one gives true and exactly one.
TEST(SharedContext, TryRemoveOnAnAbsentComponentChangesNothing) {
    SharedContext context;
    SharedEntity* player = context.CreateEntity();
    // Rotation is on the entity throughout, so a count of 1 after the failed attempt shows that no
    // other component was taken off by mistake.
    player->AddRotation(90.0f);
    int removed = 0;
    player->OnComponentRemoved().Subscribe([&](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*) { ++removed; });

    EXPECT_FALSE(player->TryRemovePosition());
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(player->componentCount(), 1);

    // The second half runs the same call with the component present. The counter going from 0 to 1
    // proves that the listener works and that the 0 above was not merely a missing subscription.
    player->AddPosition(Platform::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(player->TryRemovePosition());
    EXPECT_FALSE(player->hasPosition());
    EXPECT_EQ(removed, 1);
}

// An entry written under a trade item id must be found again under a second, separately built id
// with the same text, so the lookup goes by value and not by object.
TEST(SharedContext, RefillingRecordsAreKeyedByTradeItem) {
    SharedContext context;
    RefillingItems::RefillingRecords records;
    RefillingItems::RefillingComponent::Entry entry;
    // In this entry and in the component below, the timestamp is far above the 32-bit range of
    // about 4.29 billion, so both need a 64-bit type to hold it exactly.
    entry.Timestamp = 1'700'000'000'000;
    entry.Remain = 30;
    entry.Maximum = 5;
    records.Set(Trade::TradeItemId("Booster.Energy"), entry);
    context.SetRefilling(1'700'000'000'000, records);
    // Find gives a pointer, and the ASSERT keeps a missing key from being dereferenced. The entry
    // is then compared as a whole with the one that was passed in.
    const auto* stored = context.refilling().Records.Find(Trade::TradeItemId("Booster.Energy"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, entry);
}

// One row of the text table. The component's type is hidden behind the function, which lets rows
// for quite different components share one vector.
struct TextCase {
    const char* name;
    std::function<std::string()> text;
    // A plain char pointer is enough here: the other side of the comparison is a std::string, so
    // the characters are compared and not the addresses.
    const char* expected;
};

// The component type is given by the caller and the setup type is deduced, so a row names its
// component once and its lambda can take auto&. A setup with an empty body tests the text of a
// freshly made component.
template <typename TComponent, typename TSetup>
std::function<std::string()> Text(TSetup setup) {
    // The setup is captured by value because the function outlives this call; it is stored in the
    // table and run later by the loop. The component is built inside, so each run starts from
    // default values.
    return [setup] {
        TComponent component;
        setup(component);
        return component.ToString("");
    };
}

// Passes a name on to ToString, for components whose text is to be checked as it comes out when a
// caller supplies one.
template <typename TComponent>
std::string DefaultText(const char* name) {
    return TComponent().ToString(name);
}

// Each row pairs a component with its exact text. Several texts differ from the component's name,
// such as LocalTime for GlobalTime, Step for Tutorial and MarkType for HudMarks, so the expected
// strings cannot be derived from the names and have to be kept as listed.
TEST(SharedContext, DisplayTexts) {
    using namespace Ecs::Shared;
    using Ecs::Structures::TimesOfDay::ETimeOfDay;
    // Enum values print by name and fall back to the number: FpsSetting 45 has no name and gives
    // FpsSetting[45]. Flag enums join their names, so 1 | 4 gives Morning, Evening, but one
    // unnamed bit turns the whole text into a number, as 16 | 1 gives 17 and not Morning plus a
    // rest. Floats drop needless zeros, so 1.0 prints as 1.
    const std::vector<TextCase> cases{
        {"Id", Text<Ecs::IdComponent>([](auto& c) { c.Value = InstanceId(7); }), "Id[#7]"},
        {"Name", Text<Ecs::NameComponent>([](auto& c) { c.Value = "Player"; }), "Player"},
        {"Arena", Text<Ecs::ArenaComponent>([](auto&) {}), "Arena"},
        {"ArenaState", Text<Ecs::ArenaStateComponent>([](auto&) {}), "ArenaState"},
        {"AdvertiseBlocked", Text<Ecs::AdvertiseBlockedComponent>([](auto&) {}), "AdvertiseBlocked"},
        {"SaveEnable", Text<Ecs::SaveEnableComponent>([](auto&) {}), "SaveEnable"},
        {"BlueprintsLevels", Text<Ecs::BlueprintsLevelsComponent>([](auto&) {}), "BlueprintsLevels"},
        {"Preset", Text<PresetComponent>([](auto&) {}), "Preset"},
        {"GlobalTime", Text<GlobalTimeComponent>([](auto&) {}), "LocalTime"},
        {"HudMarks", Text<HudMarksComponent>([](auto&) {}), "MarkType"},
        {"SaveCharacter", Text<SaveCharacterComponent>([](auto&) {}), "Character"},
        {"SituationalOffersData", Text<SituationalOffersDataComponent>([](auto&) {}), "SituationalOfferData"},
        {"DisableArrow", Text<DisableArrowDestinationAddressComponent>([](auto&) {}),
         "IsDisableArrowDestinationAddress"},
        {"TutorialCompleteStatus", Text<TutorialCompleteStatusComponent>([](auto&) {}), "TutorialComplete"},
        {"Tutorial", Text<TutorialComponent>([](auto&) {}), "Step"},
        {"TutorialPreviousStep", Text<TutorialPreviousStepComponent>([](auto&) {}), "PreviousStep"},
        {"GraphicSetting", Text<GraphicSettingComponent>([](auto& c) { c.Value = EGraphicSetting::Medium; }),
         "GraphicSetting[Medium]"},
        {"FpsSetting", Text<FpsSettingComponent>([](auto& c) { c.Value = EFpsSetting::Default; }),
         "FpsSetting[Default]"},
        {"FpsSetting unknown", Text<FpsSettingComponent>([](auto& c) { c.Value = static_cast<EFpsSetting>(45); }),
         "FpsSetting[45]"},
        {"ShopCohort",
         Text<ShopCohortComponent>([](auto& c) { c.Type = TradeImplementation::EShopCohortType::Lootbox; }),
         "ShopCohort[Lootbox]"},
        {"LastWeaponType", Text<LastWeaponTypeComponent>([](auto& c) { c.Type = EWeaponType::Fists; }),
         "LastWeaponType[Fists]"},
        {"TimeOfDay none", Text<TimeOfDayComponent>([](auto&) {}), "TimeOfDay[None]"},
        {"TimeOfDay two parts", Text<TimeOfDayComponent>([](auto& c) { c.Value = static_cast<ETimeOfDay>(1 | 4); }),
         "TimeOfDay[Morning, Evening]"},
        {"TimeOfDay unnamed bit", Text<TimeOfDayComponent>([](auto& c) { c.Value = static_cast<ETimeOfDay>(16 | 1); }),
         "TimeOfDay[17]"},
        {"Customer", Text<Customer>([](auto& c) { c.Type = ECustomerType::Vip; }), "CustomerVip"},
        {"Customer none", Text<Customer>([](auto&) {}), "CustomerNone"},
        {"PlayTimeRewardState", Text<PlayTimeRewardStateComponent>([](auto& c) {
             c.Value = Ui::PlayTimeReward::EPlayTimeRewardsState::AllRewardsReceived;
         }),
         "PlayTimeRewardState[AllRewardsReceived]"},
        {"QuestionnaireReward",
         Text<QuestionnaireRewardComponent>([](auto& c) { c.State = EQuestionnaireRewardState::WaitForReward; }),
         "QuestionnaireReward[WaitForReward]"},
        {"TimeSpeed", Text<TimeSpeedComponent>([](auto& c) { c.Value = 0.5f; }), "TimeSpeed[0.5]"},
        {"TravelCostMultiplier whole", Text<TravelCostMultiplierComponent>([](auto& c) { c.Value = 1.0f; }),
         "TravelCostMultiplier[1]"},
        {"TimeOfDayProgress", Text<TimeOfDayProgressComponent>([](auto& c) { c.Percent = 0.25f; }),
         "TimeOfDayProgress[0.25]"},
        {"PlayTimeRewardsProgress", Text<PlayTimeRewardsProgressComponent>([](auto& c) { c.Value = -2.75f; }),
         "PlayTimeRewardsProgress[-2.75]"},
        {"CurrentBuildingsPreset", Text<CurrentBuildingsPresetVersionComponent>([](auto& c) { c.Value = 12; }),
         "CurrentBuildingsPreset[12]"},
        {"OfferShow",
         Text<OfferShowComponent>([](auto& c) { c.OfferId = TradeImplementation::Assets::OfferId("Backpack.1"); }),
         "OfferShow[Backpack.1]"},
        {"AdditionalBuildings", Text<AdditionalBuildingsComponent>([](auto& c) { c.List.resize(2); }),
         "AdditionalBuildings[2]"},
        {"CompensationItems", Text<CompensationItemsComponent>([](auto&) {}), "CompensationItems[0]"},
        {"Subscriptions", Text<SubscriptionsComponent>([](auto& c) {
             // Lists print how many entries they have and not the entries themselves: three
             // strings here give 3, two resized buildings give 2 and an untouched compensation
             // list gives 0.
             c.List = {"Vip", "Builder", "Pet"};
         }),
         "Subscriptions[3]"},
        {"LocationScene", Text<LocationSceneComponent>([](auto& c) { c.Current = Plan::LocationId("City"); }),
         "LocationScene City"},
        {"Scene", Text<SceneComponent>([](auto& c) { c.Current = Zelk::Scenes::SceneId::None(); }), "Scene "},
    };
    // EXPECT lets the loop go on after a mismatch, so one run shows all the wrong texts, each
    // labelled with its row name. Rows that test one component several times have longer names for
    // that reason.
    for (const TextCase& test : cases) EXPECT_EQ(test.text(), test.expected) << test.name;

    // The shared view components print their own texts in every context.
    EXPECT_EQ(DefaultText<Ecs::Views::PositionComponent>("Position"), "P[0.0,0.0,0.0]");
}

// The entity's text is its name and number followed by the component texts in brackets, separated
// by a comma and a space. The first entity of a new context has number 0.
TEST(SharedContext, EntityPrintsItsComponentTexts) {
    SharedContext context;
    SharedEntity* entity = context.CreateEntity();
    // The components are added in the order of their indices, 12, 15 and 38, so the expected text
    // is the same whether they are listed by index or by time of adding.
    entity->AddId(InstanceId(7));
    entity->AddName("Player");
    entity->AddGraphicSetting(Ecs::Shared::EGraphicSetting::Low);
    EXPECT_EQ(entity->ToString(), "Entity_0(Id[#7], Player, GraphicSetting[Low])");
}

// The speed falls as the loop gets longer. The expected pair fits a day of 86400 seconds spread
// over the loop: 86400 / 1440 = 60 game seconds for each second.
TEST(SharedContext, TimeSpeedOfTheDayCycle) {
    Ecs::Structures::TimesOfDay::TimeOfDaySettings settings;
    settings.LoopTime = 1440.0f;
    EXPECT_FLOAT_EQ(settings.TimeSpeed(), 60.0f);
    // A loop time that is not positive stops the clock rather than making it infinitely fast.
    for (float loopTime : {0.0f, -10.0f}) {
        settings.LoopTime = loopTime;
        EXPECT_EQ(settings.TimeSpeed(), 0.0f) << loopTime;
    }
}

} // namespace
