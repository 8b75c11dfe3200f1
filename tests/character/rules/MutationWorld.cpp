/*
 * Builds a small gameplay world for mutation tests and implements the fakes around it: a store,
 * analytics, text, windows and a clock. The constructor parses the test's tables, fills a product
 * list and passes its systems to Own, which registers them in call order. A test creates an
 * entity, queues a mutation with Request, runs Frame and reads the outcome through Current or from
 * what the fakes recorded. A purchase enters through Buy and is answered at once or later by
 * Answer; both ways meet in Answering, whose flag decides what Hold returns.
 */
#include "MutationWorld.h"

#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffSystems.h"
#include "character/rules/mutations/MutationFlagSystems.h"
#include "character/rules/mutations/MutationSystems.h"
#include "character/rules/sheet/SheetValueSystems.h"
#include "support/ui/framework/popups/PricedProduct.h"

#include <nlohmann/json.hpp>

namespace MutationTests {

bool AnsweringStore::IsAffordable(const Trade::ProductId&) { return true; }

void AnsweringStore::Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) {
    // Recorded before any answer, so the id is already in the list when an instant callback runs.
    bought.push_back(id.Value());
    if (instant) {
        Answering(id, callback, *instant);
        return;
    }
    waiting.emplace_back(id, std::move(callback));
}

void AnsweringStore::Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) {
    // The number is dropped: one call leaves one entry in `bought` and gets one answer, whatever
    // number was passed.
    Buy(id, std::move(callback));
}

void AnsweringStore::Answer(Trade::EPurchaseResult result) {
    // At least one purchase must be waiting, since front() on an empty vector is undefined. The
    // entry is moved out and erased before the callback runs, so a callback that calls Buy again
    // can append to `waiting` without disturbing the purchase being answered.
    auto [id, callback] = std::move(waiting.front());
    waiting.erase(waiting.begin());
    Answering(id, callback, result);
}

Trade::PurchaseHold AnsweringStore::Hold() {
    // Outside a callback the caller gets an empty hold and neither counter moves.
    if (!answering) return {};
    ++held;
    // The release callback captures this store, so the store has to outlive each hold it gave out.
    return Trade::PurchaseHold([this] { ++released; });
}

void AnsweringStore::Answering(const Trade::ProductId& id, const Trade::PurchaseCallback& callback,
                               Trade::EPurchaseResult result) {
    answering = true;
    callback(id, result);
    answering = false;
}

void RecordingMutationAnalytics::Send(const Ecs::Umpire::MutationId& id, std::int32_t level) {
    // Level 2 of Claws is recorded as "Send Claws.2". The base call still runs, so the event also
    // takes its normal route; SendPurchase below records only and stops there.
    calls.push_back("Send " + id.Value() + "." + std::to_string(level));
    MutationAnalytics::Send(id, level);
}

void RecordingMutationAnalytics::SendPurchase(const Trade::IProduct& product) {
    calls.push_back("Purchase " + product.Id().Value());
}

std::string PlainBbCode::Parse(std::string_view value) { return std::string(value); }

// Both overloads return the key itself, so a test can compare texts without any localization data;
// the second one drops its first argument.
std::string PlainBbCode::Localize(std::string_view domainKey) { return std::string(domainKey); }

std::string PlainBbCode::Localize(std::string_view, std::string_view key) { return std::string(key); }

void SilentOpener::OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) {}

void SilentOpener::OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                              Tarvesk::Windows::EOpenWindowType) {}

void SilentOpener::RootWindow() {}

void SilentOpener::BackWindow() {}

float StillClock::Time() const { return 0; }

std::int64_t StillClock::Timestamp() const { return 0; }

double StillClock::RealtimeTimestamp() const { return 0; }

std::int64_t StillClock::GetTimestampWithOffset(float) const { return 0; }

std::int32_t StillClock::GetTimeOffset(std::int64_t) const { return 0; }

std::unique_ptr<Ecs::Umpire::CharacterDatabase> CharactersWith(const char* mutations) {
    // The text is spliced in unquoted as the value of "Mutations", so it must be a complete JSON
    // value such as the array in DefaultMutations.
    return Ecs::Umpire::CharacterDatabase::Parse(
        std::string(R"({"Characters": [{"Id": "Player", "Character": [{"Level": 1, "HealthMaximum": 100}]}],)") +
            R"("Mutations": )" + mutations + "}",
        "characters.json");
}

// Members initialize in the order the class declares them, not the order written here. `grants`
// reads `characters` and calls Inventory(), which reads `links` and `inventory`, so those three
// must stay declared before it. The same mutation text feeds both `table` and `characters`, which
// keeps the two in agreement.
MutationWorld::MutationWorld(const char* mutations, const char* branches, StoreLinks linked)
    : links(linked), table(Platform::Di::byHand, nlohmann::json::parse(mutations), "mutations.json"),
      tree(Platform::Di::byHand, nlohmann::json::parse(branches), "branches.json"),
      characters(CharactersWith(mutations)), grants({*characters, Inventory()}) {
    // These are the product ids named in DefaultMutations, all at one price. A test table that
    // names another product has to add it to `products` itself.
    for (const char* id : {"Product.Claws.1", "Product.Claws.2", "Product.Claws.3", "Product.Hide.1", "Product.Hide.2",
                           "Product.Hide.3", "Product.Skin.1", "Product.Heart.1"})
        products.Add(Trade::ProductId(id), std::make_shared<PopupTests::PricedProduct>(id, 100.75));
    using namespace Ecs::Umpire;
    // The order of these calls is the order of registration: buffs change the sheet first, the
    // copying systems read it next, and the mutation systems follow. Moving one can make its
    // result show up a frame later.
    Own(std::make_unique<BuffModificationSystem>(BuffModificationSystemNeeds{umpire}));
    Own(std::make_unique<BuffsApplySystem>(umpire));
    Own(std::make_unique<ChangePlayerBackpackSizeSystem>(ChangePlayerBackpackSizeSystemNeeds{storekeeper}, umpire));
    Own(std::make_unique<ToolMaxDurabilityModificationSystem>(umpire));
    Own(std::make_unique<WeaponMaxMagazineModificationSystem>(umpire));
    Own(std::make_unique<WeaponMaxDurabilityModificationSystem>(umpire));
    Own(std::make_unique<StationCraftSpeedModificationSystem>(umpire));
    Own(std::make_unique<ClothMaxDurabilityModificationSystem>(umpire));
    Own(std::make_unique<AdditionalStackSizeModificationSystem>(umpire));
    Own(std::make_unique<MutationSystem>(MutationSystemNeeds{umpire, table, processor}));
    Own(std::make_unique<MutationModificationSystem>(MutationModificationSystemNeeds{umpire}));
    Own(std::make_unique<UpdateCurrentMutationsSystem>(umpire));
    Own(std::make_unique<CoinsChangedCheckMutationsSystem>(
        CoinsChangedCheckMutationsSystemNeeds{umpire, upgrades, inventory}));
    Own(std::make_unique<CalculatePlayerPowerSystem>(umpire));
    Own(std::make_unique<MutationUpdateListenersSystem>(MutationUpdateListenersSystemNeeds{presenter}, umpire));
    Own(std::make_unique<MutationsChangedCheckSystem>(MutationsFlagNeeds{upgrades, inventory}, umpire));
}

void MutationWorld::Frame() {
    systems.Execute();
    systems.Cleanup();
}

void MutationWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

UmpireEntity& MutationWorld::Create(const Ecs::Umpire::Character& sheet, std::int32_t id, bool player) {
    UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
    // The id is what ties a character to its containers: a backpack belongs to it when its owner
    // is the same InstanceId.
    entity.AddId(InstanceId(id));
    if (player) entity.isPlayer(true);
    return entity;
}

UmpireEntity& MutationWorld::Player(std::int32_t id) { return Create(PlainSheet(), id); }

Ecs::Umpire::Character MutationWorld::PlainSheet() {
    Ecs::Umpire::Character sheet;
    sheet.HealthMaximum = 100;
    return sheet;
}

std::vector<Ecs::Shared::MutationElement> MutationWorld::Current(const UmpireEntity& entity) {
    // Returns a copy, so a list taken before a frame can be compared with the one after it.
    return *entity.currentMutations().List;
}

void MutationWorld::Request(UmpireEntity& entity, const char* id, std::int32_t level) {
    // Appends to the list in place without replacing the component, and nothing is applied until a
    // frame runs.
    entity.imposedMutations().List->push_back({Ecs::Umpire::MutationId(id), level});
}

void MutationWorld::Own(std::unique_ptr<Platform::Ecs::ISystem> system) {
    // Registration keeps a reference to the object, and moving the unique_ptr afterwards leaves
    // the object at the same address. A system added by a test after construction comes behind the
    // built-in ones.
    systems.Add(*system);
    owned.push_back(std::move(system));
}

Trade::IInventory& MutationWorld::Inventory() { return links.inventory ? *links.inventory : inventory; }

} // namespace MutationTests
