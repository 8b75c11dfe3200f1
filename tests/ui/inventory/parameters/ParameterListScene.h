#pragma once

// A parameter list as a scene lays it out: rows of a name and a value label under one list, over a
// style configuration whose colours tell the styles apart (the red channel is the parameter style,
// the green one the label style), so a test reads back each shown row's name, value and style.

#include "platform/engine/SceneHost.h"
#include "platform/ui/Label.h"
#include "platform/ui/TemplateParts.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/inventory/keys/ItemParameterBehaviour.h"
#include "ui/inventory/keys/ParameterListBehaviour.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace ParameterTests {

using Style = Ui::Styles::EParameterStyle;
using Ui::Styles::ETextType;

inline Platform::Color StyleColor(Style style) { return {static_cast<float>(style), 0, 0, 1}; }
inline Platform::Color TextColor(ETextType type) { return {0, static_cast<float>(type), 0, 1}; }

inline Ui::Styles::StyleConfig Styles() {
    Ui::Styles::StyleConfig config;
    for (int i = 0; i <= static_cast<int>(Style::Grade); ++i)
        config.Parameters.push_back({static_cast<Style>(i), StyleColor(static_cast<Style>(i))});
    for (int t = 0; t <= static_cast<int>(ETextType::Black192); ++t)
        config.WindowStyle.LabelStyles.push_back({static_cast<ETextType>(t), TextColor(static_cast<ETextType>(t))});
    return config;
}

struct Row {
    std::string name;
    std::string value;
    Style style = Style::None;
    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << "{" << row.name << " = " << row.value << " in " << Ui::Styles::ToString(row.style) << "}";
    }
};

class ListScene {
public:
    explicit ListScene(std::size_t rows = 16) {
        host.AddScene("Parameters");
        root = &host.CreateObject("ItemParameters");
        list = &root->AddBehaviour<Ui::Inventory::ParameterListBehaviour>();
        using Platform::Ui::TemplateParts::Child;
        using Platform::Ui::TemplateParts::RefTo;
        for (std::size_t i = 0; i < rows; ++i) {
            Platform::Engine::SceneObject& object = Child(*root, "Row" + std::to_string(i));
            auto& row = object.AddBehaviour<Ui::Inventory::ItemParameterBehaviour>();
            row.Parameter = RefTo(Child(object, "Parameter").AddBehaviour<Platform::Ui::Label>());
            row.Value = RefTo(Child(object, "Value").AddBehaviour<Platform::Ui::Label>());
            list->_parameters.push_back(RefTo(row));
        }
        list->SetConfig(config);
    }

    // The shown rows, top to bottom.
    std::vector<Row> Shown() const {
        std::vector<Row> shown;
        for (const auto& ref : list->_parameters) {
            const Ui::Inventory::ItemParameterBehaviour* row = ref.Get();
            if (row == nullptr || !row->Owner().ActiveSelf()) continue;
            const Platform::Ui::Label* value = row->Value.Get();
            shown.push_back({row->Parameter.Get()->Text(), value->Text(),
                             static_cast<Style>(static_cast<int>(value->GetColor().r))});
        }
        return shown;
    }

    // The rows after the shown ones that are hidden.
    std::size_t Hidden() const {
        std::size_t hidden = 0;
        for (const auto& ref : list->_parameters)
            if (!ref.Get()->Owner().ActiveSelf()) ++hidden;
        return hidden;
    }

    Ui::Styles::StyleConfig config = Styles();
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject* root = nullptr;
    Ui::Inventory::ParameterListBehaviour* list = nullptr;
};

} // namespace ParameterTests
