#pragma once

#include "items/entities/builders/IItemEntityBuilder.h"
#include "platform/di/Injection.h"
#include "ui/icons/IIconDatabase.h"

#include <string_view>

namespace Ecs::Storekeeper {

// Every item's picture, from its icon id; an item without one shows the placeholder, and with no
// placeholder either, nothing.
class IconEntityBuilder final : public IItemEntityBuilder {
public:
    using Injection = Platform::Di::Interfaces<IItemEntityBuilder>;

    explicit IconEntityBuilder(const ::Ui::IIconDatabase& icons) : _icons(icons) {}

    bool Accepts(const ItemsEntity&) const override { return true; }
    void Build(ItemsEntity& entity) override;
    void Destroy(ItemsEntity& entity) override;

    static constexpr std::string_view Placeholder = "ItemIcon.Placeholder";

private:
    const ::Ui::IIconDatabase& _icons;
};

} // namespace Ecs::Storekeeper
