#pragma once

// An icon table that has every icon: the first look-up of a name makes its sprite, later ones give
// the same sprite back, so a test can compare what a view shows with what it was asked for.

#include "platform/ui/Image.h"
#include "ui/icons/IIconDatabase.h"

#include <map>
#include <memory>
#include <string>

namespace Support::Ui {

class SpriteOnAskIcons final : public ::Ui::IIconDatabase {
public:
    ::Ui::IconSprite Find(const Zelk::Storekeeper::ItemId& id) const override { return Find(id.Value()); }
    ::Ui::IconSprite Find(const Trade::TradeItemId& id) const override { return Find(id.Value()); }
    ::Ui::IconSprite Find(const std::string& name) const override {
        auto& sprite = sprites[name];
        if (!sprite) sprite = std::make_shared<Platform::Ui::Sprite>(name, 10.0f, 10.0f);
        return sprite;
    }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return true; }
    bool Has(const Trade::TradeItemId&) const override { return true; }
    bool Has(const std::string&) const override { return true; }

    mutable std::map<std::string, ::Ui::IconSprite> sprites;
};

} // namespace Support::Ui
