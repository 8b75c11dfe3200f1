#include "ui/icons/IconProxy.h"

namespace Ui {

namespace {

// Calls use with the text of the id's alias when its table has one, else with the id's own text;
// only a hit copies the alias.
template <class TId, class TAliases, class TUse>
auto WithResolved(const TAliases& aliases, const TId& id, TUse&& use) {
    if (aliases.Has(id)) return use(aliases[id].Value());
    return use(id.Value());
}

} // namespace

IconSprite IconProxy::Find(const ::Zelk::Storekeeper::ItemId& id) const {
    return WithResolved(_itemsAlias, id, [this](const std::string& name) { return _icon.Find(name); });
}

IconSprite IconProxy::Find(const ::Trade::TradeItemId& id) const {
    return WithResolved(_tradeItemsAlias, id, [this](const std::string& name) { return _icon.Find(name); });
}

IconSprite IconProxy::Find(const std::string& name) const { return Find(::Zelk::Storekeeper::ItemId(name)); }

bool IconProxy::Has(const ::Zelk::Storekeeper::ItemId& id) const {
    return WithResolved(_itemsAlias, id, [this](const std::string& name) { return _icon.Has(name); });
}

bool IconProxy::Has(const ::Trade::TradeItemId& id) const {
    return WithResolved(_tradeItemsAlias, id, [this](const std::string& name) { return _icon.Has(name); });
}

bool IconProxy::Has(const std::string& name) const {
    return _itemsAlias.Has(::Zelk::Storekeeper::ItemId(name)) || _icon.Has(name);
}

} // namespace Ui
