#pragma once

// The where-to-find window's drawers, one per kind of source: what a source widget shows (icon,
// description key, name line, colour, location or item layout, go-to arrow, the danger level of a
// location) and what a tap on it does. Only the shop's sources lead on: to the shop alone, opened
// on the product.

#include "platform/di/Injection.h"
#include "ui/guidance/keys/WhereToFindEntry.h"

#include <string>

class DuderoEntity;

namespace TradeImplementation {
class IProductDatabase;
}
namespace Ui {
class IShopOpener;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::WhereToFind {

class IWhereToFindDrawer {
public:
    virtual ~IWhereToFindDrawer() = default;
    virtual EWhereToFindType Type() const = 0;
    virtual void Draw(DuderoEntity& element, const WhereToFindEntry& entry) = 0;
    virtual void OnClick(const WhereToFindEntry& entry) = 0;
};

// What the drawers keep.
struct WhereToFindDrawerNeeds {
    const Zelk::Localization::ILocalization& _localization;
};

// What the drawers whose tap opens the shop keep.
struct WhereToFindShopDrawerNeeds {
    const Zelk::Localization::ILocalization& _localization;
    Ui::IShopOpener& _shop;
};

class ShopWhereToFindDrawer final : public IWhereToFindDrawer, private Platform::Di::Keeps<WhereToFindShopDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindDrawer>;
    using Keeps::Keeps;

    EWhereToFindType Type() const override { return EWhereToFindType::Shop; }
    void Draw(DuderoEntity& element, const WhereToFindEntry& entry) override;
    void OnClick(const WhereToFindEntry& entry) override;
};

class PackWhereToFindDrawer final : public IWhereToFindDrawer, private Platform::Di::Keeps<WhereToFindShopDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindDrawer>;
    using Keeps::Keeps;

    EWhereToFindType Type() const override { return EWhereToFindType::Pack; }
    void Draw(DuderoEntity& element, const WhereToFindEntry& entry) override;
    void OnClick(const WhereToFindEntry& entry) override;
};

// What DropboxWhereToFindDrawer keeps.
struct DropboxWhereToFindDrawerNeeds {
    const Zelk::Localization::ILocalization& _localization;
    Ui::IShopOpener& _shop;
    const TradeImplementation::IProductDatabase& _products;
};

// Shows the drop box its product gives (the product's first outcome record).
class DropboxWhereToFindDrawer final : public IWhereToFindDrawer,
                                       private Platform::Di::Keeps<DropboxWhereToFindDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindDrawer>;
    using Keeps::Keeps;

    EWhereToFindType Type() const override { return EWhereToFindType::Dropbox; }
    // A product missing from the table, or one with no outcome record, is a configuration error.
    void Draw(DuderoEntity& element, const WhereToFindEntry& entry) override;
    void OnClick(const WhereToFindEntry& entry) override;
};

class StationWhereToFindDrawer final : public IWhereToFindDrawer, private Platform::Di::Keeps<WhereToFindDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindDrawer>;
    using Keeps::Keeps;

    EWhereToFindType Type() const override { return EWhereToFindType::Station; }
    void Draw(DuderoEntity& element, const WhereToFindEntry& entry) override;
    void OnClick(const WhereToFindEntry&) override {}
};

class LocationWhereToFindDrawer final : public IWhereToFindDrawer, private Platform::Di::Keeps<WhereToFindDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindDrawer>;
    using Keeps::Keeps;

    EWhereToFindType Type() const override { return EWhereToFindType::Location; }
    void Draw(DuderoEntity& element, const WhereToFindEntry& entry) override;
    void OnClick(const WhereToFindEntry&) override {}
};

class EnemyWhereToFindDrawer final : public IWhereToFindDrawer, private Platform::Di::Keeps<WhereToFindDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWhereToFindDrawer>;
    using Keeps::Keeps;

    EWhereToFindType Type() const override { return EWhereToFindType::Enemy; }
    void Draw(DuderoEntity& element, const WhereToFindEntry& entry) override;
    void OnClick(const WhereToFindEntry&) override {}
};

} // namespace Ui::WhereToFind
