/*
 * Supplies the data and scene objects with which a test can draw an offer pack and read the result
 * back from its views. The OfferPacksWorld constructor fills the item, cloth and weapon tables,
 * one set style and a player with base health. A test then adds bonus tiers where it needs them,
 * builds a pack view, wraps records in a Product and hands all of it to the code under test. Model
 * is built on first use from the members around it and kept, so tests add their tiers before
 * asking for it. The small fakes return plain rows or remember the last key, which the tests
 * compare.
 */
#pragma once

// Pack views built as a scene asset would give them, the item, cloth and weapon tables of a small
// hunter set, the bonus sets and their style, and an offered product.

#include "character/entities/buffs/BuffFactory.h"
#include "economy/offers/keys/Database/ProductSettingsEntry.h"
#include "economy/store/IProduct.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/SetStyles.h"
#include "platform/core/Exception.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/hud/shared/OfferPackViews.h"
#include "ui/hud/shared/ViewRecords.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OfferPacksTests {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Storekeeper::Clothes::EClothParameter;
using Zelk::Storekeeper::EItemType;
using Zelk::Storekeeper::ItemId;

// Views point at each other through Ref, and the reference is asked of the scene object that owns
// the behaviour. The behaviour must therefore already be attached to an object.
template <typename T>
Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Keeps the last key a localized text was set to.
class KeyWriter final : public Zelk::Localization::ILocalizedBehaviour {
public:
    // There is no shown text to redraw; the tests read the key alone.
    void Refresh() override {}
    // The first argument is dropped, so the key kept here carries no domain unless the caller put
    // it in.
    void Set(std::string, std::string key) override { Key = std::move(key); }
    // Joined with a dot, so that both overloads leave the same form: domain "Ui" and key "Attack"
    // are kept as "Ui.Attack".
    void SetKey(std::string_view domain, std::string_view key) override {
        Key = std::string(domain) + "." + std::string(key);
    }
    void SetKey(std::string_view domainKey) override { Key = std::string(domainKey); }
    std::string Key;
};

// Gives each text a writer of its own, so that the keys of several lines in one pack do not
// overwrite each other.
class KeyWriters final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour> Create(Zelk::Localization::LocalizationBehaviour&,
                                                                    std::string, std::string) override {
        return std::make_shared<KeyWriter>();
    }
};

// The cast is unchecked: it holds only for texts whose writer came from KeyWriters, as those made
// by OfferPacksWorld::Text do.
inline std::string KeyOf(const Ref<Zelk::Localization::LocalizationBehaviour>& text) {
    return static_cast<KeyWriter*>(text->Writer())->Key;
}

// Looks rows up by a linear scan, so with a duplicate id the row added first wins. Get throws on
// an unknown id, while Has answers false.
class Items final : public Zelk::Storekeeper::IItemsDatabase {
public:
    // The reference points into rows, so adding another row may move the item and leave the
    // reference dangling.
    const Zelk::Storekeeper::Item& Get(const ItemId& id) const override {
        for (const auto& item : rows)
            if (item.Id == id) return item;
        throw Platform::Exception("No item " + id.Value());
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return rows; }
    bool Has(const ItemId& id) const override {
        for (const auto& item : rows)
            if (item.Id == id) return true;
        return false;
    }
    std::vector<Zelk::Storekeeper::Item> rows;
};

// Hands out a span over its vector. A style pushed later may move the storage, so a span must be
// asked for again after a change.
class Styles final : public Ecs::Storekeeper::ISetStyles {
public:
    std::span<const Ecs::Storekeeper::SetStyle> SetStyles() const override { return styles; }
    std::vector<Ecs::Storekeeper::SetStyle> styles;
};

// A product that is its own price: Price returns the same object, so the price lives just as long
// as the product. Only the records differ from test to test; the id, the amount and the purchase
// method are fixed.
class Product final : public Trade::IProduct, public Trade::IPrice {
public:
    explicit Product(std::vector<Trade::ItemRecord> records) : _outcome(std::move(records)) {}
    const Trade::ProductId& Id() const override { return _id; }
    const Trade::IPrice& Price() const override { return *this; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }
    Trade::EPurchaseMethod PurchaseMethod() const override { return Trade::EPurchaseMethod::Paid; }
    double Amount() const override { return 4.99; }
    std::string Text() const override { return "4.99"; }

private:
    // The same id that the world's constructor gives to settings.Id, so the product and its
    // settings belong together.
    Trade::ProductId _id{std::string("Pack.Set.Hunter")};
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

// The defaults make one piece of an ordinary item; a currency has to name its type.
inline Trade::ItemRecord Record(const std::string& id, std::int32_t quantity = 1,
                                Trade::ETradeItemType type = Trade::ETradeItemType::Item) {
    Trade::ItemRecord record;
    record.Id = Trade::TradeItemId(id);
    record.Type = type;
    record.Quantity = quantity;
    return record;
}

// Coins are told from other currencies by this id, not by the type alone: pet food is a currency
// too, and the pet pack draws no count for it.
inline Trade::ItemRecord Coins(std::int32_t quantity) {
    return Record(std::string(Trade::TradeItemIdKeys::CoinsId), quantity, Trade::ETradeItemType::Currency);
}

// The short form of a cloth, which the world's constructor turns into both a ClothItem and a row
// of the item table.
struct ClothRow {
    std::string Id;
    Ecs::Shared::ECloth Kind = Ecs::Shared::ECloth::Body;
    std::vector<Storekeeper::Clothes::ClothParameter> Parameters;
};

class OfferPacksWorld {
public:
    // Each cloth and weapon is entered twice under one id: in its own table with its parameters or
    // attack, and in the item table with its type and level.
    OfferPacksWorld() {
        // The values are picked for the edge cases. The fractions show cutting: 12.7 slots are
        // drawn as 12 and a defence of 3.9 as 3. The cap has no parameters and so adds nothing to
        // a sum, the sack is a bag that lacks its slots, and the vest's critical chance is a
        // parameter that the pet pack does not draw.
        const std::vector<ClothRow> clothes{
            {"Cloth.Jacket", Ecs::Shared::ECloth::Body, {{EClothParameter::Defense, 5.0f, 0.0f}}},
            {"Cloth.Boots", Ecs::Shared::ECloth::Foot, {{EClothParameter::Defense, 7.0f, 0.0f}}},
            {"Cloth.Cap", Ecs::Shared::ECloth::Head, {}},
            {"Cloth.Backpack", Ecs::Shared::ECloth::Bag, {{EClothParameter::InventorySlotsMax, 12.7f, 0.0f}}},
            {"Cloth.Sack", Ecs::Shared::ECloth::Bag, {}},
            {"Cloth.PetVest",
             Ecs::Shared::ECloth::PetBody,
             {{EClothParameter::Defense, 3.9f, 0.0f}, {EClothParameter::CriticalChance, 0.1f, 0.0f}}},
            {"Cloth.PetCollar",
             Ecs::Shared::ECloth::PetMask,
             {{EClothParameter::Attack, 2.0f, 0.0f},
              {EClothParameter::HealthMaximum, 25.0f, 0.0f},
              {EClothParameter::InventorySlots, 4.0f, 0.0f}}},
        };
        std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>> clothRows;
        for (const ClothRow& row : clothes) {
            auto cloth = std::make_shared<Storekeeper::Clothes::ClothItem>();
            // This id repeats that of the item row added below, which is what ties the two tables
            // together.
            cloth->ParentId = ItemId(row.Id);
            cloth->TypeId = row.Kind;
            cloth->Parameters = row.Parameters;
            clothRows.push_back(cloth);
            // The level is what the stars are checked against: a cloth of level 2 lights two.
            Item(row.Id, EItemType::Cloth, 2);
        }
        std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>> weaponRows;
        for (const auto& [id, attack] :
             std::vector<std::pair<std::string, int>>{{"Weapon.Knife", 10}, {"Weapon.Rifle", 20}}) {
            auto weapon = std::make_shared<Storekeeper::Weapons::WeaponItem>();
            weapon->ParentId = ItemId(id);
            weapon->Attack = attack;
            weaponRows.push_back(weapon);
            // Level 3 lights all three stars of a cell.
            Item(id, EItemType::Weapon, 3);
        }
        // Wood has an item row but neither a cloth nor a weapon row, so a set that contains it has
        // a record its parameter lines cannot read.
        Item("Resource.Wood", EItemType::Resource, 0);
        // make_shared copies the vector of pointers, so a row pushed to clothRows after this point
        // would not reach clothData.
        clothData = Storekeeper::ClothData(
            std::make_shared<const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>>(
                clothRows));
        weaponData = Storekeeper::WeaponData(
            std::make_shared<const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>>>(
                weaponRows));
        // Both databases are created here, not in the member list, because the data they are built
        // over is filled only in this constructor.
        clothDatabase = std::make_unique<Storekeeper::Clothes::ClothDatabase>(clothData);
        weaponDatabase = std::make_unique<Storekeeper::Weapons::WeaponDatabase>(weaponData);

        // The Hunter set is the only one with a style. A test that needs a set without a style
        // just names another id in settings.
        styles.styles.push_back({Storekeeper::BonusSetId(std::string("BonusSet.Hunter")),
                                 Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}, icons.Find(std::string("Frame.Hunter"))});
        settings.Id = Trade::ProductId(std::string("Pack.Set.Hunter"));
        settings.SetId = Storekeeper::BonusSetId(std::string("BonusSet.Hunter"));

        // The power line of a character set takes in the player's base health, so a player with a
        // character sheet has to exist before a set is drawn.
        UmpireEntity& player = *umpire.CreateEntity();
        player.isPlayer(true);
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->HealthMaximum = 100.0f;
        player.AddBaseCharacter(sheet);
    }

    // Appends without looking for the id. Adding one twice leaves the earlier row in force, since
    // lookups stop at the first match.
    void Item(const std::string& id, EItemType type, std::int32_t level) {
        Zelk::Storekeeper::Item item;
        item.Id = ItemId(id);
        item.Type = type;
        item.Level = level;
        items.rows.push_back(item);
    }

    // A tier of a bonus set listing the items.
    void Tier(const std::string& set, std::int32_t countRequired, std::vector<std::string> listed, float add,
              std::string icon) {
        // A new record for each call: several tiers of one set share the set id and differ in the
        // count they require, their items, effect and icon.
        auto tier = std::make_shared<Storekeeper::BonusSet>();
        tier->Id = Storekeeper::BonusSetId(set);
        tier->CountRequired = countRequired;
        for (const std::string& id : listed) tier->Items.emplace_back(id);
        // The amount goes in as the last argument with zero before it, so tiers given different
        // amounts differ in their effect.
        tier->Effects.emplace_back(Storekeeper::EConsumableParameter::Defense, 0.0f, add);
        // One icon for each tier, so a test can tell from the icon alone which tier a buff view
        // shows.
        tier->Icons = std::make_shared<const std::vector<Zelk::Storekeeper::BonusId>>(
            std::vector<Zelk::Storekeeper::BonusId>{Zelk::Storekeeper::BonusId(std::move(icon))});
        // Kept in the order of the calls, unsorted, so that a test can reach a tier by index and
        // see whether the panel sorts.
        tiers.push_back(tier);
        // The data is replaced as a whole with a fresh copy of the list, so a list handed out by
        // an earlier call stays as it was.
        bonusData = Storekeeper::BonusSetData(
            std::make_shared<const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BonusSet>>>(tiers));
    }

    // Built at the first call, because the tiers are added only after the constructor has run.
    // Later calls return the same model, so drawers and panels of one test share it.
    Ecs::Storekeeper::BonusSetModel& Model() {
        if (!model)
            model = std::make_unique<Ecs::Storekeeper::BonusSetModel>(Ecs::Storekeeper::BonusSetModelNeeds{
                texts, storekeeper, umpire, bonusData, buffFactory, {&styles}, icons});
        return *model;
    }

    // Each image gets a child object of its own, so it can be shown or hidden without touching its
    // neighbours.
    Platform::Ui::Image& Image(SceneObject& parent, const char* name) {
        return parent.CreateChild(name).AddBehaviour<Platform::Ui::Image>();
    }
    Platform::Ui::Label& Label(SceneObject& parent, const char* name) {
        return parent.CreateChild(name).AddBehaviour<Platform::Ui::Label>();
    }
    // Construct has to come before anyone reads the key, since it passes the factory from which
    // the text gets its KeyWriter.
    Zelk::Localization::LocalizationBehaviour& Text(SceneObject& parent, const char* name) {
        auto& text = parent.CreateChild(name).AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
        text.Construct(writers);
        return text;
    }

    // A cell with three level stars, each star in its slot.
    Ui::Hud::OfferItemBehaviour& Cell(SceneObject& parent, const std::string& name) {
        SceneObject& object = parent.CreateChild(name);
        auto& cell = object.AddBehaviour<Ui::Hud::OfferItemBehaviour>();
        cell.ItemImage = RefTo(Image(object, "Item"));
        cell.PackImage = RefTo(Image(object, "Pack"));
        cell.GlowBorder = RefTo(Image(object, "Glow"));
        cell.CountLabel = RefTo(Label(object, "Count"));
        // The stars sit in slots under this row. The row must have no other children, because
        // LitStars counts its active children.
        SceneObject& row = object.CreateChild("Stars");
        auto& stars = row.AddBehaviour<Ui::Blueprints::RecipeLevelStarBehaviour>();
        std::vector<Ref<Platform::Ui::Image>> images;
        for (int i = 0; i < 3; ++i) images.push_back(RefTo(Image(row.CreateChild("Slot" + std::to_string(i)), "Star")));
        // Set once the list holds all three stars, in slot order.
        stars.SetStars(images);
        cell.Stars = RefTo(stars);
        return cell;
    }

    // Counts the active slots, not the star images inside them. The reference to the stars must be
    // set, as Cell does.
    static int LitStars(const Ui::Hud::OfferItemBehaviour& cell) {
        SceneObject& row = cell.Stars->Owner();
        int lit = 0;
        for (std::size_t i = 0; i < row.ChildCount(); ++i) lit += row.Child(i).ActiveSelf() ? 1 : 0;
        return lit;
    }

    // Builds a character pack with the given number of cells and three parameter lines. The
    // character, background and pack images and the bonus strip stay unset; tests that need them
    // add them.
    Ui::Hud::OfferPackBehaviour& SetPack(int cells) {
        SceneObject& object = engine.host.CreateObject("SetPack");
        auto& pack = object.AddBehaviour<Ui::Hud::OfferPackBehaviour>(engine.loop);
        auto& panel = object.CreateChild("Parameters").AddBehaviour<Platform::Ui::RectTransform>();
        // The width is neither of those a drawer sets, 380 and 640, so a drawn width can be told
        // from the starting one. The height has to survive the drawing.
        panel.SizeDelta({100.0f, 90.0f});
        pack.ParametersPanel = RefTo(panel);
        for (int i = 0; i < cells; ++i) pack.Items.push_back(RefTo(Cell(object, "Cell" + std::to_string(i))));
        // Three lines, in the order the character drawer fills them: attack or capacity, then
        // armour, then power.
        for (int i = 0; i < 3; ++i) {
            SceneObject& lineObject = object.CreateChild("Line" + std::to_string(i));
            auto& line = lineObject.AddBehaviour<Ui::Hud::ParameterIconDrawerBehaviour>();
            line.Icon = RefTo(Image(lineObject, "Icon"));
            line.Parameter = RefTo(Text(lineObject, "Parameter"));
            line.Value = RefTo(Label(lineObject, "Value"));
            pack.Parameters.push_back(RefTo(line));
        }
        pack.CoinsCount = RefTo(Label(object, "Coins"));
        // The pack starts inactive, so a test can see that drawing switches it on.
        object.SetActive(false);
        return pack;
    }

    // Each pet item holds a cell for its icon and the given number of parameter lines, so a test
    // can make either of them run out.
    Ui::Hud::PetOfferPackBehaviour& PetPack(int petItems, int lines) {
        SceneObject& object = engine.host.CreateObject("PetPack");
        auto& pack = object.AddBehaviour<Ui::Hud::PetOfferPackBehaviour>(engine.loop);
        // SetPack leaves the type at its default; a pet pack has to say what it is.
        pack.Type = Ui::Offers::EOfferTargetType::Pet;
        for (int i = 0; i < petItems; ++i) {
            SceneObject& itemObject = object.CreateChild("PetItem" + std::to_string(i));
            auto& petItem = itemObject.AddBehaviour<Ui::Hud::PetOfferItemBehaviour>();
            petItem.Icon = RefTo(Cell(itemObject, "Cell"));
            for (int j = 0; j < lines; ++j) {
                SceneObject& lineObject = itemObject.CreateChild("Line" + std::to_string(j));
                auto& line = lineObject.AddBehaviour<Ui::Hud::OfferItemParameterBehaviour>();
                line.Icon = RefTo(Image(lineObject, "Icon"));
                line.Value = RefTo(Label(lineObject, "Value"));
                petItem.Parameters.push_back(RefTo(line));
            }
            pack.Items.push_back(RefTo(petItem));
        }
        pack.CoinsCount = RefTo(Label(object, "Coins"));
        object.SetActive(false);
        return pack;
    }

    // Takes the base view, so a strip can be added to either kind of pack. The number of buffs may
    // exceed the tiers, which leaves spare views to be hidden.
    Ui::Hud::OfferBonusSetPanelView& Strip(Ui::Hud::AOfferPackBehaviour& pack, int buffs) {
        SceneObject& object = pack.Owner().CreateChild("BonusSet");
        auto& strip = object.AddBehaviour<Ui::Hud::OfferBonusSetPanelView>();
        strip.OfferIcon = RefTo(Image(object, "Icon"));
        strip.Label = RefTo(Label(object, "Label"));
        for (int i = 0; i < buffs; ++i) {
            SceneObject& buffObject = object.CreateChild("Buff" + std::to_string(i));
            auto& buff = buffObject.AddBehaviour<Ui::Hud::OfferBonusSetBuffView>();
            buff.CountRequired = RefTo(Label(buffObject, "Count"));
            buff.BuffLabel = RefTo(Label(buffObject, "Label"));
            buff.Icon = RefTo(Image(buffObject, "Icon"));
            strip.Buffs.push_back(RefTo(buff));
        }
        // This link is what gives the pack a strip. Without it SetBonusSet draws nothing and does
        // not ask for a style.
        pack.BonusSetPanelView = RefTo(strip);
        return strip;
    }

    // Members are destroyed in reverse order. The engine comes first so that it outlives the rest,
    // and the model stands after the texts, contexts, styles, icons and bonus data it is built
    // from. Keep that order when adding members.
    Support::Engine::HeadlessEngine engine;
    Items items;
    Storekeeper::ClothData clothData;
    Storekeeper::WeaponData weaponData;
    std::unique_ptr<Storekeeper::Clothes::ClothDatabase> clothDatabase;
    std::unique_ptr<Storekeeper::Weapons::WeaponDatabase> weaponDatabase;
    UmpireContext umpire;
    StorekeeperContext storekeeper;
    Support::Ui::SpriteOnAskIcons icons;
    Testing::TextTable texts;
    KeyWriters writers;
    Styles styles;
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BonusSet>> tiers;
    Storekeeper::BonusSetData bonusData;
    Ecs::Umpire::BuffFactory buffFactory;
    std::unique_ptr<Ecs::Storekeeper::BonusSetModel> model;
    Ui::Offers::Database::ProductSettingsEntry settings;
};

} // namespace OfferPacksTests
