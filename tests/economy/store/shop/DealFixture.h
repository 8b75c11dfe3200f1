/*
 * Builds deal button views in a real scene host and reads back what they show as plain text, so
 * tests can compare strings instead of walking the scene. MakeView creates the object, hangs the
 * parts on it and fills the view's references; each item cell it adds is also remembered under its
 * icon, which is how CellsOf later finds the parts of a cell again. Products and shelf entries
 * come from small static builders with fixed defaults. Log output is captured for the whole life
 * of the fixture, and TakeErrors empties it as it reads.
 */
#pragma once

// Deal buttons over hand-made views: a view of every kind with its parts and a number of item
// cells, the shop helper, items, texts and icons they read, and products to draw.

#include "economy/store/IShopHelper.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/shop/IShopDealButton.h"
#include "economy/store/shop/deals/DealButtonViews.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Canvas.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "support/ui/framework/windows/LabelKeyWriters.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/framework/styles/StyleConfig.h"
#include "world/stations/databases/StationsDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DealTests {

using Platform::Engine::SceneObject;

// Gets the Ref through the behaviour's owner, so the behaviour must already be attached to a scene
// object.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

class FakeShopHelper final : public Ui::Store::IShopHelper {
public:
    // Writes into one reused buffer, so a returned reference reads differently after the next
    // call; copy it to keep it. Reuse also spares a new string once the buffer has grown. Key
    // "Pack" at level 2 gives "Pack *2".
    const std::string& GetCaption(std::string_view key, std::int32_t level) override {
        _caption.assign(key).append(" *").append(std::to_string(level));
        return _caption;
    }
    std::int32_t GetPackLevel(const Trade::IProduct&) const override { return packLevel; }
    std::string GetFakePrice(const Trade::IProduct&) const override { return fakePrice; }

    // Public, so a test can set the answers before it draws.
    std::int32_t packLevel = 2;
    std::string fakePrice = "0";

private:
    std::string _caption;
};

// Keeps items in a plain vector and searches it from the front. A reference from Get or All points
// into that vector, so an Add may invalidate it.
class FakeItems final : public Zelk::Storekeeper::IItemsDatabase {
public:
    const Zelk::Storekeeper::Item& Get(const Zelk::Storekeeper::ItemId& id) const override {
        for (const auto& item : items)
            if (item.Id == id) return item;
        // The id becomes the exception's message, so a failing test names the item it forgot to
        // add.
        throw std::out_of_range(id.Value());
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return items; }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override {
        for (const auto& item : items)
            if (item.Id == id) return true;
        return false;
    }
    // Does not check for duplicates: with the same id added twice, Get keeps answering with the
    // first.
    void Add(const std::string& id, const std::string& typeId) {
        Zelk::Storekeeper::Item item;
        item.Id = Zelk::Storekeeper::ItemId(id);
        item.TypeId = Zelk::Storekeeper::ItemId(typeId);
        items.push_back(item);
    }

    std::vector<Zelk::Storekeeper::Item> items;
};

// Texts of a few keys; any other key reads as itself.
class FakeTexts final : public Zelk::Localization::ILocalization {
public:
    // There are three outcomes: a key with text, a key stored with an empty optional, which still
    // counts as Stored, and an unknown key, which comes back as Missing with the key itself.
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        auto found = texts.find(std::string(key));
        if (found == texts.end()) return Zelk::Localization::LocalizedText::Missing(std::string(key));
        return Zelk::Localization::LocalizedText::Stored(found->second);
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        // Joins the two with a dot and uses the same table: domain "Ui" and key "Buttons.Yes" look
        // up "Ui.Buttons.Yes".
        return Find(std::string(domain) + "." + std::string(key));
    }

    std::map<std::string, std::optional<std::string>> texts{{"Ui.Buttons.Yes", "Yes"}, {"Ui.Buttons.No", "No"}};
};

// Gives out the same canvas for both roles. It holds only a reference, so the canvas has to
// outlive it.
class FakeCanvas final : public Imra::SimpleUi::ICanvasProvider {
public:
    explicit FakeCanvas(Platform::Ui::Canvas& canvas) : _canvas(canvas) {}
    Platform::Ui::Canvas* Canvas() const override { return &_canvas; }
    Platform::Ui::Canvas* MessageCanvas() const override { return &_canvas; }

private:
    Platform::Ui::Canvas& _canvas;
};

// One item cell laid out as the templates lay it out.
struct Cell {
    // These point to parts owned by the scene object and are null until AddCell fills them, so
    // Shown works only on a cell made there.
    Ui::Hud::IconCountableViewBehaviour* icon = nullptr;
    Platform::Ui::Image* image = nullptr;
    Platform::Ui::Label* count = nullptr;
    Platform::Ui::Label* label = nullptr;
    Platform::Ui::Image* background = nullptr;

    // What the cell shows, as a player reads it.
    std::string Shown() const {
        // A hidden cell reads as "-", which keeps it apart from a visible cell with nothing in it,
        // which reads as an empty string.
        if (!icon->Owner().ActiveSelf()) return "-";
        std::string shown = image->Owner().ActiveSelf() && image->GetSprite() ? image->GetSprite()->Name() : "";
        // Each part is added only while its own object is active. Sprite "Item.A" with the count
        // "2" and a hidden label reads "Item.A x2".
        if (count->Owner().ActiveSelf()) shown += " x" + count->Text();
        if (label->Owner().ActiveSelf()) shown += label->Text();
        return shown;
    }
};

class DealFixture : public ::testing::Test {
protected:
    DealFixture() {
        // Three offer types get a style, each with its own colour and caption, so a test can tell
        // from the view which one was applied. EShopOfferType::None, the default in Entry, has
        // none.
        style.OfferStyles.push_back({Trade::EShopOfferType::Hot, Platform::Color{1, 0, 0, 1}, {}, "HOT"});
        style.OfferStyles.push_back({Trade::EShopOfferType::Sale, Platform::Color{0, 1, 0, 1}, {}, "SALE"});
        style.OfferStyles.push_back({Trade::EShopOfferType::Limited, Platform::Color{0, 0, 1, 1}, {}, "LIMITED"});
    }

    // A view of kind T with the base parts, its kind's price parts when it has them, and cells.
    template <typename T>
    T& MakeView(std::size_t cellCount, const char* name = "Deal") {
        SceneObject& object = host.CreateObject(name);
        T& view = object.AddBehaviour<T>();
        // The button sits on the view's own object, while the other parts get children of their
        // own, so each can be shown or hidden separately.
        view._button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
        view._offerImage = RefTo(object.CreateChild("Image").AddBehaviour<Platform::Ui::Image>());
        view._offerNameText = RefTo(object.CreateChild("NameText").AddBehaviour<Platform::Ui::Label>());
        view._offerName = RefTo(LocalizedLabel(object, "Name"));
        view._offerLineImage = RefTo(object.CreateChild("Line").AddBehaviour<Platform::Ui::Image>());
        SceneObject& line = view._offerLineImage.Get()->Owner();
        // The text is a child of the line's object, not of the view's, so it belongs to whatever
        // is done with the line.
        view._offerLineText = RefTo(line.CreateChild("Text").AddBehaviour<Platform::Ui::Label>());
        view._price = RefTo(object.CreateChild("Price").AddBehaviour<Platform::Ui::Label>());
        view._style = &style;
        // Has to be if constexpr: a plain if would be compiled for every T, and the parts inside
        // are promised only by views derived from APricedDealButtonBehaviour.
        if constexpr (std::is_base_of_v<Ui::Store::APricedDealButtonBehaviour, T>) {
            view._fakePrice = RefTo(object.CreateChild("FakePrice").AddBehaviour<Platform::Ui::Label>());
            view._coinsPrice = RefTo(object.CreateChild("CoinsPrice").AddBehaviour<Platform::Ui::Label>());
            view.CoinButton = object.CreateChild("CoinButton").GetRef();
            view.PaidButton = object.CreateChild("PaidButton").GetRef();
        }
        // Cells are added in index order, so the position in _items matches the number in the
        // cell's name.
        for (std::size_t i = 0; i < cellCount; ++i) view._items.push_back(RefTo(*AddCell(object, i).icon));
        return view;
    }

    Cell AddCell(SceneObject& parent, std::size_t index) {
        SceneObject& object = parent.CreateChild("Cell" + std::to_string(index));
        Cell cell;
        cell.icon = &object.AddBehaviour<Ui::Hud::IconCountableViewBehaviour>();
        cell.image = &object.CreateChild("Image").AddBehaviour<Platform::Ui::Image>();
        cell.count = &object.CreateChild("Count").AddBehaviour<Platform::Ui::Label>();
        cell.label = &object.CreateChild("Label").AddBehaviour<Platform::Ui::Label>();
        cell.background = &object.CreateChild("Background").AddBehaviour<Platform::Ui::Image>();
        cell.icon->SetParts(RefTo(*cell.image), RefTo(*cell.count), RefTo(*cell.label));
        cell.icon->Background(RefTo(*cell.background));
        // Cells start hidden, so one that a button never fills reads as "-" in CellsOf.
        object.SetActive(false);
        // Stored as a copy under the icon's address. The copy holds the same pointers, so it
        // follows every later change to the parts.
        cells[cell.icon] = cell;
        return cell;
    }

    // A localized text that shows the key it was given.
    Zelk::Localization::LocalizationBehaviour& LocalizedLabel(SceneObject& parent, const char* name) {
        SceneObject& object = parent.CreateChild(name);
        // Placed on the same object as the localization behaviour, because KeyOf looks for the
        // label there.
        object.AddBehaviour<Platform::Ui::Label>();
        auto& localized = object.AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
        localized.Construct(keyWriters);
        return localized;
    }

    // What every cell of the view shows, in order, joined by "|".
    std::string CellsOf(const Ui::Store::ADealButtonBehaviour& view) {
        std::string shown;
        for (const auto& ref : view.Items()) {
            if (!shown.empty()) shown += "|";
            // at throws for a cell that AddCell did not make. A view with three cells, two of them
            // drawn, may read "Item.A x1|Item.B x2|-".
            shown += cells.at(ref.Get()).Shown();
        }
        return shown;
    }

    static std::string TextOf(const Platform::Engine::Ref<Platform::Ui::Label>& label) { return label->Text(); }
    static std::string KeyOf(const Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>& text) {
        return text->Owner().GetBehaviourRef<Platform::Ui::Label>()->Text();
    }

    // The type is Item whatever the id says, even for an id such as "Currency.Coins", and Data
    // repeats the id.
    static Trade::ItemRecord Record(const std::string& id, std::int32_t quantity) {
        Trade::ItemRecord record;
        record.Id = Trade::TradeItemId(id);
        record.Type = Trade::ETradeItemType::Item;
        record.Data = id;
        record.Quantity = quantity;
        return record;
    }

    // The name refers to what the product costs, not to what it gives: the price is in coins, 100
    // unless stated, and the records may be anything. There is no discount.
    static std::shared_ptr<Trade::Product> Coins(const std::string& id, std::vector<Trade::ItemRecord> records,
                                                 std::int32_t price = 100) {
        auto cost = std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemId("Currency.Coins"),
                                                           Trade::ECurrencyType::Coins, price);
        return std::make_shared<Trade::Product>(Trade::ProductId(id), cost, Trade::Outcome(std::move(records)),
                                                Trade::Discount{});
    }

    // The same product sold for money. The SKU is derived from the id, so "Pack.A" becomes
    // "Sku.Pack.A", and the shown price is fixed at "$2".
    static std::shared_ptr<Trade::Product> Paid(const std::string& id, std::vector<Trade::ItemRecord> records) {
        auto cost = std::make_shared<Trade::PaidPrice>(Trade::SkuId("Sku." + id), "sku",
                                                       Platform::Billing::EProductType::Consumable, "$2");
        return std::make_shared<Trade::Product>(Trade::ProductId(id), cost, Trade::Outcome(std::move(records)),
                                                Trade::Discount{});
    }

    static Ui::Store::ShopShelfEntry Entry(const std::string& id, Trade::EProductCategory category,
                                           Trade::EShopOfferType offer = Trade::EShopOfferType::None,
                                           std::int32_t stars = 0) {
        Ui::Store::ShopShelfEntry entry;
        entry.Id = Trade::ProductId(id);
        entry.Category = category;
        entry.OfferType = offer;
        entry.Stars = stars;
        // Every entry is active; a test that needs an inactive one has to change it afterwards.
        entry.IsActive = true;
        return entry;
    }

    // Errors logged since the last call.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors;
        for (const auto& line : capture.Lines())
            if (line.level == Platform::ELogLevel::Error) errors.push_back(line.text);
        // Clears lines of every level, not just the errors returned, so a second call straight
        // after gives an empty list.
        capture.Clear();
        return errors;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Platform::LogCapture capture;
    Platform::Engine::SceneHost host;
    Ui::Styles::StyleConfig style;
    Support::Localization::LabelKeyWriters keyWriters;
    Support::Ui::SpriteOnAskIcons icons;
    FakeShopHelper helper;
    FakeItems items;
    FakeTexts texts;
    // Filled by AddCell and read by CellsOf. The keys and the stored parts are plain pointers into
    // objects of the host and own nothing.
    std::map<const Ui::Hud::IconCountableViewBehaviour*, Cell> cells;
};

} // namespace DealTests
