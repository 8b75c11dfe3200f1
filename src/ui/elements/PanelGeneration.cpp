/*
 * Looks widget classes up by full name and labels panel records, with WidgetData::Type() resolving
 * a bare type name through FindWidgetType once and Group() and ToString() building on that kept
 * answer.
 */
#include "ui/elements/PanelGeneration.h"

namespace Dudero {

std::span<const WidgetType> MarkedWidgetTypes() {
    // The widget classes of the element context add their rows here as they are built.
    static const std::vector<WidgetType> types;
    return types;
}

const WidgetType* FindWidgetType(std::string_view fullName) {
    for (const WidgetType& type : MarkedWidgetTypes()) {
        if (type.FullName == fullName) return &type;
    }
    return nullptr;
}

// Keeps the address of the given type, so that WidgetType must outlive this record; _looked starts
// true and no lookup follows.
WidgetData::WidgetData(const WidgetType& type, std::string name, AWidget* widget, std::string key)
    : Name(std::move(name)), Key(std::move(key)), Widget(widget), _type(&type), _looked(true),
      _typeName(type.FullName) {}

WidgetData::WidgetData(std::string typeName, std::string name, std::string key)
    : Name(std::move(name)), Key(std::move(key)), _typeName(std::move(typeName)) {}

const WidgetType* WidgetData::Type() const {
    if (!_looked) {
        // Set whatever the lookup brings, so a miss is kept too and later calls return null
        // without another search.
        _looked = true;
        _type = FindWidgetType(_typeName);
    }
    return _type;
}

Zelk::Extensions::EGeneratorGroup WidgetData::Group() const {
    const WidgetType* type = Type();
    return type != nullptr && type->Attribute ? type->Attribute->Group : Zelk::Extensions::EGeneratorGroup::Common;
}

std::string WidgetData::ToString() const {
    const WidgetType* type = Type();
    if (Name.empty() || type == nullptr) return {};
    // Name "Buy", short name "Button" and Key "Main" give "Buy(Button.Main)"; an empty Key still
    // leaves the dot, as in "Buy(Button.)".
    return Name + "(" + type->ShortName + "." + Key + ")";
}

std::string ViewItem::ToString() const {
    const Platform::Engine::SceneObject* object = PanelObject.Get();
    return object != nullptr ? object->Name() : std::string("Empty");
}

} // namespace Dudero
