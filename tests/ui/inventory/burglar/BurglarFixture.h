/*
 * Sets up a burglar panel that runs without a scene: real entity contexts, a style table and the
 * real panel model, with small fakes for what the model asks of the outside. A test first adjusts
 * the shared state (a slot through Crate, the style's looks, the room, the clock, the products),
 * then lets the model run, then reads the result back from the panel's elements by name. The
 * elements and slots are created in the constructor body, after the model has been built over the
 * still empty contexts. The model keeps working on the same objects, so changes to the style or
 * the fakes must come before the selection that should show them.
 */
#pragma once

// The burglar panel's elements under "Root.Burglar.Panel" in a context of their own, four crate
// slots, a style for every state and grade, a loot box table and the panel model over fakes that
// the tests set: the player's room, the clock, the crate's products and the boost text.

#include "economy/store/IProduct.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "services/localization/ILocalization.h"
#include "support/core/StillClock.h"
#include "support/economy/MethodProduct.h"
#include "support/ui/elements/ElementFrame.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/inventory/burglar/BurglarPanelModel.h"
#include "ui/inventory/burglar/BurglarStates.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace BurglarTests {

using Ui::Styles::EBurglarButtonShow;
using Ui::Styles::ELootCrateState;
using Zelk::Storekeeper::EGrade;

// Joins two flags through their integer values, so that a test can name the set of buttons a style
// allows. It is constexpr and leaves both operands as they are.
constexpr EBurglarButtonShow operator|(EBurglarButtonShow a, EBurglarButtonShow b) {
    return static_cast<EBurglarButtonShow>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// Room for one of the listed items only.
class RoomInventory final : public Ecs::Storekeeper::IPlayerInventory {
public:
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        return {item, quantity};
    }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId&) override { return 0; }
    bool Has(const Zelk::Storekeeper::ItemId&) override { return false; }
    // The quantity plays no part: an item fits when its name is in the room set, whatever the
    // amount. The set starts empty, so nothing fits until a test names an item.
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId& item, std::int32_t) override {
        return room.count(item.Value()) > 0;
    }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override { return {}; }

    std::set<std::string> room;
};

// The products of one alias, "Crate.Boost".
class CrateAliases final : public TradeImplementation::IProductAliasController {
public:
    // Ignores the alias and gives the first product added; at() throws when a test has added none.
    const Trade::IProduct& GetProduct(const Trade::ProductAliasId&) const override { return *products.at(0); }
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId& alias) const override {
        std::vector<const Trade::IProduct*> found;
        // Any other alias gets an empty list instead of an error. The pointers stay owned by the
        // products vector.
        if (alias.Value() == "Crate.Boost")
            for (const auto& product : products) found.push_back(product.get());
        return found;
    }
    // Leaving the quantity out differs from passing zero: without one the outcome list stays
    // empty, while zero gives a list with one entry of quantity 0. The price tests use both cases.
    void Add(Trade::EPurchaseMethod method, std::optional<std::int32_t> quantity) {
        Trade::Outcome outcome;
        if (quantity) outcome.List.push_back({Trade::TradeItemId("Currency.Minutes"), {}, {}, *quantity});
        // The id takes the size before the new product is in, so the first one is "Crate.Boost.0"
        // and the second "Crate.Boost.1".
        products.push_back(std::make_shared<Support::Economy::MethodProduct>(
            "Crate.Boost." + std::to_string(products.size()), method, 10, outcome));
    }
    std::vector<std::shared_ptr<Support::Economy::MethodProduct>> products;
};

// Every key is its own text, but the boost text is a format.
class BoostTexts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        // The {0} in the stored text is where the number of minutes goes; a key that is merely
        // echoed could not show that a number was put in.
        if (key == "Ui.Buttons.BoostNMin") return Zelk::Localization::LocalizedText::Stored(boost);
        return Zelk::Localization::LocalizedText::Missing(std::string(key));
    }
    Zelk::Localization::LocalizedText Find(std::string_view, std::string_view key) const override { return Find(key); }
    std::optional<std::string> boost = std::string("Boost {0} min");
};

struct BurglarFixture : ::testing::Test {
    static constexpr const char* Panel = "Root.Burglar.Panel";
    static constexpr EBurglarButtonShow AllButtons = static_cast<EBurglarButtonShow>(127);

    BurglarFixture() {
        dudero.InitializeEntityIndices();
        lootbox.InitializeEntityIndices();
        // The looks are pushed in the order of the enum values, so a look's position equals its
        // state's number. Tests rely on this when they change LootCrateStates[0], [1] or [4]
        // directly.
        for (int state = 0; state <= 4; ++state) {
            Ui::Styles::LootCrateState look;
            look.Type = static_cast<ELootCrateState>(state);
            look.Key = "Ui.Burglar.State." + Ui::Styles::ToString(look.Type);
            // The red part grows with the state (0.2 for state 2), so no two states share a colour
            // and a mixed-up look shows in a comparison.
            look.Color = {0.1f * static_cast<float>(state), 0.5f, 0.5f, 1.0f};
            look.IsClockIcon = look.Type == ELootCrateState::InProgress;
            look.IsCompleteIcon = look.Type == ELootCrateState::ReadyToOpen;
            look.ButtonShow = AllButtons;
            style.LootCrateStates.push_back(look);
        }
        for (EGrade grade : {EGrade::None, EGrade::Common, EGrade::Rare}) {
            Ui::Styles::LootCrateStyle look;
            look.Type = grade;
            look.Color = {1.0f, 0.0f, static_cast<float>(grade) / 10.0f, 1.0f};
            look.Image = "Crate." + Zelk::Storekeeper::ToString(grade);
            style.LootCrateStyles.push_back(look);
        }
        DuderoEntity* root = Ecs::Duderos::DuderoContextExtensions::Create(dudero, Panel, Ecs::Duderos::EUiType::Panel);
        for (const char* name : {"Container", "Description", "TimerPanel", "ItemsContainer", "Paid", "AdButton",
                                 "BuyButton", "FreeOpenButton", "StartOpeningButton", "NotEnoughSpaceButton",
                                 "QueueIsFullButton", "OpeningButton", "FindCaseButton", "GetItemButton"})
            Ecs::Duderos::DuderoContextExtensions::Create(dudero, *root, name, Ecs::Duderos::EUiType::Container);
        // Each slot starts as an empty one: no grade, a duration of -1 and no product alias.
        // State, grade and duration are there from the start, which is why Crate replaces them.
        for (int i = 0; i < 4; ++i) {
            LootboxEntity& slot = *lootbox.CreateEntity();
            slot.AddIndex(i);
            slot.AddLootCrateState(ELootCrateState::Empty);
            slot.AddGrade(EGrade::None);
            slot.AddDuration(-1.0f);
            slots.push_back(&slot);
        }
    }

    // A crate of the grade in the slot, in the state.
    LootboxEntity& Crate(std::size_t index, ELootCrateState state, EGrade grade = EGrade::Common) {
        // at() throws for an index past the four slots. The alias is added only when absent, so
        // the same slot can be filled twice in a test.
        LootboxEntity& slot = *slots.at(index);
        slot.ReplaceLootCrateState(state);
        slot.ReplaceGrade(grade);
        slot.ReplaceDuration(5.0f);
        if (!slot.hasProductAlias()) slot.AddProductAlias(Trade::ProductAliasId("Crate.Boost"));
        return slot;
    }

    DuderoEntity& Element(const std::string& name) {
        // The name is appended to the panel's path as it is, so it carries its own dot: ".Paid"
        // finds "Root.Burglar.Panel.Paid" and "" finds the panel itself. An unknown name throws
        // instead of handing on a null pointer.
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(dudero, Panel + name);
        if (element == nullptr) throw std::out_of_range(name);
        return *element;
    }
    bool Visible(const std::string& name) { return Element(name).isVisible(); }
    // The buttons shown, by name.
    std::vector<std::string> ShownButtons() {
        // The result follows the fixed order of the list below, not the order of showing, so
        // expected vectors must be written in that order too.
        std::vector<std::string> shown;
        for (const char* name :
             {"BuyButton", "FreeOpenButton", "AdButton", "StartOpeningButton", "NotEnoughSpaceButton",
              "QueueIsFullButton", "OpeningButton", "FindCaseButton", "GetItemButton"})
            if (Visible(std::string(".") + name)) shown.push_back(name);
        return shown;
    }

    // Members are built in the order of declaration and destroyed in reverse. The model refers to
    // the ones above it, so it has to stay below them.
    DuderoContext dudero;
    LootboxContext lootbox;
    ::Shared::LootboxContextProvider lootboxes{Platform::Di::byHand, lootbox};
    Ui::Styles::StyleConfig style;
    RoomInventory inventory;
    CoreTests::StillClock clock;
    Support::Elements::NoIcons icons;
    Ui::Hud::RewardItemsFiller filler{Ui::Hud::RewardItemsFillerNeeds{icons}};
    Trade::LootBoxDatabase boxes;
    CrateAliases aliases;
    BoostTexts texts;
    Ui::Inventory::BurglarPanelModel model{Ui::Inventory::BurglarPanelModelNeeds{
        dudero, style, inventory, clock, filler, boxes, aliases, texts, lootboxes}};
    // Plain pointers to entities created in the lootbox context; the position in this vector
    // equals the entity's index.
    std::vector<LootboxEntity*> slots;
};

} // namespace BurglarTests
