#pragma once

#include "items/entities/builders/IItemEntityBuilder.h"
#include "platform/di/Injection.h"
#include "ui/icons/IIconDatabase.h"

#include <string_view>

namespace Ecs::Storekeeper {

// What IconEntityBuilder keeps.
struct IconEntityBuilderNeeds {
    const ::Ui::IIconDatabase& _icons;
};

// Every item's picture, from its icon id; an item without one shows the placeholder, and with no
// placeholder either, nothing.
class IconEntityBuilder final : public IItemEntityBuilder, private Platform::Di::Keeps<IconEntityBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemEntityBuilder>;

    using Keeps::Keeps;

    bool Accepts(const ItemsEntity&) const override { return true; }
    void Build(ItemsEntity& entity) override;
    void Destroy(ItemsEntity& entity) override;

    static constexpr std::string_view Placeholder = "ItemIcon.Placeholder";
};

} // namespace Ecs::Storekeeper
