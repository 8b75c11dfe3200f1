#pragma once

// An icon table that knows one picture, by its plain name; item and trade ids find none.

#include "platform/ui/Image.h"
#include "ui/icons/IIconDatabase.h"

#include <memory>
#include <string>
#include <utility>

namespace Support::Icons {

class OneIcon final : public Ui::IIconDatabase {
public:
    explicit OneIcon(std::string known)
        : name(std::move(known)), sprite(std::make_shared<const Platform::Ui::Sprite>(name, 1.0f, 1.0f)) {}

    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string& key) const override { return key == name ? sprite : nullptr; }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& key) const override { return key == name; }

    std::string name;
    Ui::IconSprite sprite;
};

} // namespace Support::Icons
