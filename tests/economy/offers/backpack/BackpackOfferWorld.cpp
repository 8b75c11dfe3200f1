/*
 * Builds the fixture's default state and the doubles that record what the offer code asks for. The
 * constructor prepares the entity indices, then Variants turns a name into a product, price rows
 * and offer entities, and the resulting elements go into the settings. Tests find those offers
 * again by id, choose a grade and a worn bag, and read openings from WindowsSeen, which passes
 * arguments to real windows and reads them back from their presenters.
 */
#include "BackpackOfferWorld.h"

namespace BackpackOfferTests {

// The three containers share one object, so a change through the returned reference shows in every
// lookup. Repeating an id replaces the two map entries but leaves the old row in all.
Storekeeper::Clothes::ClothItem& Clothes::Add(const std::string& id, Ecs::Shared::ECloth slot) {
    auto cloth = std::make_shared<Storekeeper::Clothes::ClothItem>();
    cloth->TypeId = slot;
    byId[id] = cloth;
    rows[id] = cloth;
    all.push_back(cloth);
    return *cloth;
}

const Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>&
Clothes::Get(const Zelk::Storekeeper::ItemId& id) const {
    return byId.at(id.Value());
}

const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>& Clothes::All() const { return all; }

bool Clothes::Has(const Zelk::Storekeeper::ItemId& id) const { return byId.contains(id.Value()); }

// The slot is ignored and the whole table returned, so rows of other slots come back too.
std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>
Clothes::GetAllByType(Ecs::Shared::ECloth) const {
    return all;
}

// The question is noted before it is answered, so requests for other slots are recorded as well.
// The bag is the same for any character, and null means none is worn.
ItemsEntity* WornBag::GetEquippedCloth(InstanceId character, Ecs::Shared::ECloth slot) {
    asked.emplace_back(character, slot);
    return slot == Ecs::Shared::ECloth::Bag ? bag : nullptr;
}

ItemsEntity* WornBag::GetEquippedWeapon(InstanceId, Ecs::Shared::EWeaponType) { return nullptr; }

ItemsEntity* WornBag::GetCurrentWeapon(InstanceId) { return nullptr; }

ItemsEntity* WornBag::GetEquippedQuickSlot(InstanceId) { return nullptr; }

bool WornBag::IsEquipped(InstanceId, const Zelk::Storekeeper::ItemInstanceId&) { return false; }

// Starts at 0, which is outside both choices' levels (1 to 2 and 3 to 4), so a test sets it to
// select one.
std::int32_t FixedGrade::SelectByBackpack() { return level; }

void RecordingBackpackAnalytics::OnOpen(EBackpackOfferType) {}

// The id is copied as text, so the record stays readable if the entity goes away.
void RecordingBackpackAnalytics::OnBuy(const OffersEntity& offer, EBackpackOfferType type) {
    bought.emplace_back(offer.offerId().Value.Value(), type);
}

void RecordingBackpackAnalytics::OnClose(EBackpackOfferType) {}

// Forwards with an empty argument, so an opening is counted once whichever overload was called.
void WindowsSeen::OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) {
    OpenWindow(type, Tarvesk::Windows::WindowArgument(), openType);
}

void WindowsSeen::OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                             Tarvesk::Windows::EOpenWindowType openType) {
    ++opened;
    lastType = type;
    lastOpenType = openType;
    // Other window types still raise the total and set lastType, but their argument goes nowhere.
    if (type.Is<Ui::Offers::BackpackOfferWindow>()) {
        ++ones;
        argument.HandTo(one);
    } else if (type.Is<Ui::Offers::TwoBackpacksOfferWindow>()) {
        ++twos;
        argument.HandTo(two);
    }
}

void WindowsSeen::RootWindow() {}

void WindowsSeen::BackWindow() { ++backs; }

const OfferId& WindowsSeen::OneId() const { return onePresenter.OfferId.Value(); }

DeferredMessageEntity* WindowsSeen::OneMessage() const { return onePresenter.Message.Value().Get(); }

// A presenter with no list yet gives an empty vector. The result is a copy, so a later opening
// does not change it.
std::vector<OfferId> WindowsSeen::TwoIds() const {
    const Ui::Offers::OfferIdList& ids = twoPresenter.OfferIds.Value();
    return ids != nullptr ? *ids : std::vector<OfferId>{};
}

DeferredMessageEntity* WindowsSeen::TwoMessage() const { return twoPresenter.Message.Value().Get(); }

BackpackOfferWorld::BackpackOfferWorld() {
    // The indices come first because Variants creates offers below and Offer finds them through
    // the offer id index.
    offersContext.InitializeEntityIndices();
    shared.InitializeEntityIndices();
    game.InitializeEntityIndices();
    deferred.InitializeEntityIndices();

    Ui::Offers::Database::BackpackOfferElement multi;
    multi.Type = EBackpackOfferType::MultiBackpack;
    multi.AcceptLevels = {1, 2};
    multi.PrimaryOfferIndex = 1;
    multi.Elements = {Variants("Multi.A", false), Variants("Multi.B", true)};
    Ui::Offers::Database::BackpackOfferElement vip;
    vip.Type = EBackpackOfferType::VipBackpack;
    vip.AcceptLevels = {3, 4};
    vip.Elements = {Variants("Vip", true)};
    settings.Backpacks = {multi, vip};

    // The products made above name this bag by id only, so its row can follow them. All the
    // default variants sell this one bag.
    Cloth("Backpack.Large", "Backpack.Large", Ecs::Shared::ECloth::Bag, {{13, 24}, {18, 3}, {19, 3}});
}

// Variants("Vip", true) gives "Offer.Vip" at $4 and "Offer.Vip.Discount" at $2, with price rows
// "Paid.Sku.Vip" and "Paid.Sku.Vip.P50". Without a discount, element.Discount keeps its default
// value.
Ui::Offers::Database::BackpackOfferTypeElement BackpackOfferWorld::Variants(const std::string& name, bool discounted) {
    const Trade::ProductId product("Product." + name);
    // The product is added once per name, but the offers below are created on each call.
    if (!products.Has(product))
        products.Add(product, std::make_shared<Trade::Product>(product, PaidPrice("Sku." + name, "$4"),
                                                               Trade::Outcome(std::vector{Record("Backpack.Large", 1)}),
                                                               Trade::Discount{}));
    Paid("Sku." + name, "$4");
    Ui::Offers::Database::BackpackOfferTypeElement element;
    element.Regular = {Trade::SkuId("Sku." + name), OfferId("Offer." + name)};
    // With no discount, both SKU components name the regular SKU, so either one leads to the $4
    // price.
    MakeOffer("Offer." + name, product, "Sku." + name, "Sku." + name, Ecs::Offers::EDiscount::None);
    if (discounted) {
        Paid("Sku." + name + ".P50", "$2");
        element.Discount = {Trade::SkuId("Sku." + name + ".P50"), OfferId("Offer." + name + ".Discount")};
        MakeOffer("Offer." + name + ".Discount", product, "Sku." + name, "Sku." + name + ".P50",
                  Ecs::Offers::EDiscount::P50);
    }
    return element;
}

OffersEntity& BackpackOfferWorld::MakeOffer(const std::string& id, const Trade::ProductId& product,
                                            const std::string& sku, const std::string& discountSku,
                                            Ecs::Offers::EDiscount discount) {
    OffersEntity* offer = offersContext.CreateEntity();
    offer->AddOfferId(OfferId(id));
    offer->AddOfferType(Ecs::Offers::EOfferType::Backpack);
    offer->AddProductId(product);
    offer->AddSku(Trade::SkuId(sku));
    offer->AddDiscountSku(Trade::SkuId(discountSku));
    offer->AddDiscount(discount);
    offer->AddOfferState(Ecs::Offers::EOfferState::Available);
    // The duration and end time are independent here: nothing adds the 3600 to a start time, and
    // the end stays 0 until a test changes it.
    offer->AddOfferDuration(3600);
    offer->AddOfferEndTime(0);
    return *offer;
}

// The id must belong to an offer already made, such as "Offer.Multi.B.Discount".
OffersEntity& BackpackOfferWorld::Offer(const std::string& id) {
    OffersEntity* offer = GetEntityWithOfferId(offersContext, OfferId(id));
    EXPECT_NE(offer, nullptr) << id;
    return *offer;
}

std::shared_ptr<Trade::PaidPrice> BackpackOfferWorld::PaidPrice(const std::string& sku, const std::string& text) {
    return std::make_shared<Trade::PaidPrice>(Trade::SkuId(sku), sku, Platform::Billing::EProductType::Consumable,
                                              text);
}

void BackpackOfferWorld::Paid(const std::string& sku, const std::string& text) {
    const Trade::ProductId id("Paid." + sku);
    // The first price wins: Paid("Sku.Vip", "$9") changes nothing, because the constructor has
    // already added that SKU at $4.
    if (paid.Has(id)) return;
    paid.Add(id, std::make_shared<Trade::Product>(id, PaidPrice(sku, text), Trade::Outcome{}, Trade::Discount{}));
}

Trade::ItemRecord BackpackOfferWorld::Record(const std::string& id, std::int32_t quantity) {
    Trade::ItemRecord record;
    record.Id = Trade::TradeItemId(id);
    record.Type = Trade::ETradeItemType::Item;
    record.Data = id;
    record.Quantity = quantity;
    return record;
}

Trade::ItemRecord BackpackOfferWorld::Coins(std::int32_t quantity) {
    Trade::ItemRecord record;
    record.Id = Trade::TradeItemId("Currency.Coins");
    record.Type = Trade::ETradeItemType::Currency;
    record.Data = "Coins";
    record.Quantity = quantity;
    return record;
}

// Writes the item and cloth tables under the same id, keeping them in step. The type id is
// separate, so several ids can share one type.
Storekeeper::Clothes::ClothItem& BackpackOfferWorld::Cloth(const std::string& id, const std::string& typeId,
                                                           Ecs::Shared::ECloth slot,
                                                           std::vector<std::pair<int, float>> parameters) {
    Zelk::Storekeeper::Item item = Support::Items::Kind(id, 1);
    item.Type = Zelk::Storekeeper::EItemType::Cloth;
    item.TypeId = Zelk::Storekeeper::ItemId(typeId);
    items.AddKind(item);
    Storekeeper::Clothes::ClothItem& cloth = clothes.Add(id, slot);
    // Parameters are added after the row is stored, which works because the tables share the
    // object. The type numbers are cast without a check.
    for (const auto& [type, amount] : parameters)
        cloth.Parameters.push_back({static_cast<Storekeeper::Clothes::EClothParameter>(type), amount, 0.0F});
    return cloth;
}

GameEntity& BackpackOfferWorld::GamePlayer() {
    GameEntity* player = game.CreateEntity();
    player->isPlayer(true);
    player->AddId(PlayerId);
    return *player;
}

// Unlike the Game player, this entity carries no id, only the player flag.
SharedEntity& BackpackOfferWorld::SharedPlayer() {
    SharedEntity* player = shared.CreateEntity();
    player->isPlayer(true);
    return *player;
}

std::size_t BackpackOfferWorld::Errors() const { return log.Count(Platform::ELogLevel::Error); }

} // namespace BackpackOfferTests
