/*
 * Lends popup blocks their widgets and takes them back. The constructor indexes the pools by block
 * type; Get then joins a block's pool with the first container that accepts it, lets the block
 * fill the widget, and tags the widget with its type. Return relies on that tag to find the same
 * pool again, so only widgets that came through a completed Get can go back this way.
 */
#include "ui/framework/popups/pools/PopupWidgetPoolProvider.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeText.h"
#include "ui/framework/popups/APopupPositionBehaviour.h"
#include "ui/framework/popups/PopupPanel.h"
#include "ui/framework/popups/keys/IPopupBlock.h"
#include "ui/framework/popups/pools/IPopupWidgetSubPool.h"

#include <typeinfo>

namespace Ui::Popup {

namespace {

[[noreturn]] void NoPool(const std::string& what) { throw Platform::Exception("No pool for [" + what + "]!"); }

// The class's name as the game writes it: "Ui.Popup.ButtonPopupBlock".
std::string DottedName(const std::type_info& type) {
    std::string name = Platform::TypeText(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Both colons are consumed at once, the second by the extra increment, so "A::B" becomes
        // "A.B"; a single colon is copied as it is.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

} // namespace

PopupWidgetPoolProvider::PopupWidgetPoolProvider(const PopupWidgetPoolProviderNeeds& needs) : Keeps(needs) {
    for (IPopupWidgetSubPool* pool : _pools) {
        if (!_dictionary.emplace(pool->Type(), pool).second) {
            throw Platform::Exception("[PopupWidgetPoolProvider] Two _pools serve " + ToString(pool->Type()),
                                      "Bind one popup widget pool per block type");
        }
    }
}

APopupPositionBehaviour& PopupWidgetPoolProvider::GetContainer(const IPopupBlock& block) const {
    // The first match wins, so the order of the containers decides when several accept the same
    // block.
    for (const Platform::Engine::Ref<APopupPositionBehaviour>& container : _presenter.Containers.Value()) {
        APopupPositionBehaviour* live = container.Get();
        if (live != nullptr && live->Accepts(block)) return *live;
    }
    throw Platform::Exception("no container for [" + ToString(block.Type()) + "]");
}

DuderoEntity& PopupWidgetPoolProvider::Get(IPopupBlock& block, const std::string& name, const std::string& parentName) {
    const auto found = _dictionary.find(block.Type());
    // Checked before a container is activated or a widget taken. The reference is polymorphic, so
    // typeid names the block's concrete class.
    if (found == _dictionary.end()) NoPool(DottedName(typeid(block)));
    IPopupWidgetSubPool& pool = *found->second;
    APopupPositionBehaviour& container = GetContainer(block);
    container.Owner().SetActive(true);
    DuderoEntity& widget = pool.Get(name, parentName, container.GetContainer());
    try {
        block.Set(widget, &container);
    } catch (...) {
        // Goes straight to the pool because the widget has no type tag yet, and this class's own
        // Return would throw on it.
        pool.Return(widget);
        throw;
    }
    widget.AddPopupBlockType(pool.Type());
    return widget;
}

void PopupWidgetPoolProvider::Return(DuderoEntity& widget) {
    if (!widget.hasPopupBlockType()) {
        throw Platform::Exception("[PopupWidgetPoolProvider] A widget without a block type was returned");
    }
    // Copied out before the pool gets the widget, since returning it may remove the tag.
    const EPopupBlock type = widget.popupBlockType().Type;
    const auto found = _dictionary.find(type);
    if (found == _dictionary.end()) NoPool(ToString(type));
    found->second->Return(widget);
}

} // namespace Ui::Popup
