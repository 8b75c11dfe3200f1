#pragma once

// Records of the panel-generation authoring tool: which presenter events, view widgets and model
// methods a panel has. The running game makes and reads none of them.

#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::Extensions {

enum class EGeneratorGroup : std::int32_t { Common = 0, Radio = 1 };

// Marks a widget class for the tool.
struct PanelGeneratorElementAttribute {
    EGeneratorGroup Group = EGeneratorGroup::Common;
    // True when the attribute was given keys.
    bool IsValue = false;
    std::shared_ptr<const std::vector<std::string>> Keys = std::make_shared<const std::vector<std::string>>();

    PanelGeneratorElementAttribute() = default;
    explicit PanelGeneratorElementAttribute(EGeneratorGroup group) : Group(group) {}
    explicit PanelGeneratorElementAttribute(std::vector<std::string> keys,
                                            EGeneratorGroup group = EGeneratorGroup::Common)
        : Group(group), IsValue(true), Keys(std::make_shared<const std::vector<std::string>>(std::move(keys))) {}

    // Present, with the same IsValue and the very same keys.
    bool Contains(const PanelGeneratorElementAttribute* other) const {
        return other != nullptr && other->IsValue == IsValue && other->Keys == Keys;
    }
};

} // namespace Zelk::Extensions

namespace Dudero {

class AWidget;

// A widget class as the tool knows it: full and short name, and its attribute when it has one.
struct WidgetType {
    std::string FullName;
    std::string ShortName;
    std::optional<Zelk::Extensions::PanelGeneratorElementAttribute> Attribute;
};

// The widget classes that carry the attribute, found by full name.
std::span<const WidgetType> MarkedWidgetTypes();
const WidgetType* FindWidgetType(std::string_view fullName);

enum class EDataType : std::int32_t { None = 0, Presenter = 1, View = 2, Model = 3 };

struct PresenterEventData {
    std::string Name;
    std::vector<std::string> PropertyTypes;
    std::string ToString() const { return Name; }
};

struct ModelMethodParameter {
    std::string Name;
    std::string Type;
};

struct ModelBuildData {
    std::string Name;
    std::string ReturnType = "void";
    ModelMethodParameter Parameter;
    std::string ToString() const { return Name; }
};

class WidgetData {
public:
    WidgetData() = default;
    WidgetData(const WidgetType& type, std::string name, AWidget* widget = nullptr, std::string key = {});
    // Only the type's full name is known: it is looked up the first time the type is asked for.
    WidgetData(std::string typeName, std::string name, std::string key = {});

    const WidgetType* Type() const;
    const std::string& TypeName() const { return _typeName; }
    Zelk::Extensions::EGeneratorGroup Group() const;
    // Empty without a name or a type; else Name "(" short type name "." Key ")".
    std::string ToString() const;

    std::string Name;
    std::string Key;
    AWidget* Widget = nullptr; // not owned; the tool reads it while the panel is open

private:
    mutable const WidgetType* _type = nullptr;
    mutable bool _looked = false;
    std::string _typeName;
};

// A view's object and its widgets.
struct ViewItem {
    Platform::Engine::Ref<Platform::Engine::SceneObject> PanelObject;
    std::vector<WidgetData> Widgets;

    ViewItem() = default;
    ViewItem(Platform::Engine::Ref<Platform::Engine::SceneObject> object, std::vector<WidgetData> widgets)
        : PanelObject(std::move(object)), Widgets(std::move(widgets)) {}
    // The object's name, or "Empty" without one.
    std::string ToString() const;
};

struct PanelBuildData {
    struct Data {
        EDataType Type = EDataType::None;
        PresenterEventData PresenterData;
        ViewItem PanelObject;
        ::Dudero::WidgetData WidgetData;
        ModelBuildData ModelMethod;
    };

    PanelBuildData() {
        First.Type = EDataType::Presenter;
        Second.Type = EDataType::View;
    }

    Data First;
    Data Second;
};

} // namespace Dudero
