#pragma once

// Small stand-ins of the shop's collaborators for the grid and panel tests: deal buttons of one
// kind, the pools that make them, open providers that answer as told, and a shelf of entries.

#include "economy/store/IProduct.h"
#include "economy/store/Outcome.h"
#include "economy/store/ShopPanelPresenter.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/shop/IShopDealButton.h"
#include "economy/store/shop/ShopButtonsProvider.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ShopTests {

using Trade::EProductCategory;
using Ui::Store::ShopShelfEntry;

// A deal button; a timed one (updatable) counts its per-frame refreshes.
struct FakeButton : Ui::Store::IShopDealButton {
    void SetParent(Platform::Engine::SceneObject* to) override { parent = to; }
    void Clear() override { taps.clear(); }
    std::int32_t GetSiblingIndex() const override { return sibling; }
    void SetSiblingIndex(std::int32_t index) override { sibling = index; }
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct&) override {
        shown = &entry;
        ++initialized;
    }
    void Subscribe(std::function<void()> onTap) override { taps.push_back(std::move(onTap)); }
    void SetActive(bool on) override { active = on; }

    Platform::Engine::SceneObject* parent = nullptr;
    std::int32_t sibling = 0;
    const ShopShelfEntry* shown = nullptr;
    std::vector<std::function<void()>> taps;
    bool active = true;
    int initialized = 0;
};

struct FakeTimedButton final : FakeButton, Ui::Store::IUpdateableDealButton {
    const ShopShelfEntry& Entry() const override { return *shown; }
    void Update() override { ++updates; }
    int updates = 0;
};

// Every category gets a plain button, Offers a timed one.
struct FakePools final : Ui::Store::IShopDealButtonPoolProvider {
    Ui::Store::IShopDealButton* Get(EProductCategory category, std::int32_t,
                                    Platform::Engine::SceneObject* parent) override {
        if (category == EProductCategory::Offers)
            made.push_back(std::make_unique<FakeTimedButton>());
        else
            made.push_back(std::make_unique<FakeButton>());
        made.back()->SetParent(parent);
        made.back()->sibling = static_cast<std::int32_t>(made.size());
        ++gets;
        return made.back().get();
    }
    void Return(Ui::Store::IShopDealButton& button) override {
        button.Clear();
        ++returns;
    }
    bool Supported(const Ui::Store::IShopDealButton&, EProductCategory, std::int32_t) const override { return true; }

    std::vector<std::unique_ptr<FakeButton>> made;
    int gets = 0;
    int returns = 0;
};

// Lists every entry but the ones it is told of; its deals change while changed is set.
struct FakeOpenProvider final : Ui::Store::IUpdateableOffer {
    explicit FakeOpenProvider(EProductCategory of) : category(of) {}
    EProductCategory Category() const override { return category; }
    bool IsAvailable(const ShopShelfEntry& entry, const Trade::IProduct&) const override {
        for (const std::string& id : unavailable)
            if (entry.Id.Value() == id) return false;
        return true;
    }
    void OnClick(const ShopShelfEntry&, const Trade::IProduct&) override {}
    bool TryUpdate(const ShopShelfEntry&, const Trade::IProduct&) override {
        ++asked;
        return changed;
    }

    EProductCategory category;
    std::vector<std::string> unavailable;
    bool changed = false;
    int asked = 0;
};

// The shelf table and the products it names, in the order added.
struct Shelf {
    Shelf() { AddProduct("EmptyDeal"); }

    ShopShelfEntry& Add(const std::string& id, EProductCategory filter, bool hot = false,
                        EProductCategory category = EProductCategory::Default) {
        ShopShelfEntry& entry = rows.emplace_back();
        entry.Id = Trade::ProductId(id);
        entry.Category = category;
        entry.FilterCategory = filter;
        entry.IsActive = true;
        entry.IsHot = hot;
        table.Add(entry.Id, &entry);
        AddProduct(id);
        return entry;
    }
    void AddProduct(const std::string& id) {
        products.Add(Trade::ProductId(id), std::make_shared<Trade::Product>(
                                               Trade::ProductId(id), std::make_shared<Trade::FreePrice>(),
                                               Trade::Outcome(std::vector<Trade::ItemRecord>{}), Trade::Discount()));
    }

    // Stable rows: the table keeps pointers into them.
    std::deque<ShopShelfEntry> rows;
    TradeImplementation::Assets::ShopShelfDatabase table;
    TradeImplementation::ProductDatabase products;
};

} // namespace ShopTests
