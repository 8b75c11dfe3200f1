#pragma once

// A cheat panel on the headless engine: the styled button template the container copies for every
// button, an icon table of a few names, a root to draw into, and both drawing sets.

#include "debug/cheats/CheatDrawers.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonTemplate.h"
#include "ui/framework/styles/UiButton.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CheatFixture {

using Platform::Engine::SceneObject;
using Ui::Styles::EUiButtonType;

// What a test reads through must be there; a missing part stops the test program at once.
template <typename T>
T& Must(T* part) {
    if (part == nullptr) std::abort();
    return *part;
}

class Icons final : public Ui::IIconDatabase {
public:
    Icons() {
        for (const char* name : {"Cheats.Folder", "FilterIcon.Tools", "UiIcons.Mutations", "Icon.Gun"})
            _sprites[name] = std::make_shared<Platform::Ui::Sprite>(name, 64.0f, 64.0f);
    }
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = _sprites.find(name);
        return found != _sprites.end() ? found->second : nullptr;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return _sprites.contains(name); }
    // A further name the table knows, so an element drawn with it shows its icon and counter.
    void Add(const std::string& name) { _sprites[name] = std::make_shared<Platform::Ui::Sprite>(name, 64.0f, 64.0f); }

private:
    std::map<std::string, Ui::IconSprite> _sprites;
};

inline Ui::Styles::StyleConfig EveryButtonStyle() {
    Ui::Styles::StyleConfig style;
    for (const EUiButtonType type :
         {EUiButtonType::Orange, EUiButtonType::BlackOrange, EUiButtonType::BlackGray, EUiButtonType::Red,
          EUiButtonType::Transparent, EUiButtonType::SolidGray, EUiButtonType::BlackOrangeRedText})
        style.ButtonStyles.push_back(
            {type, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}});
    return style;
}

// The button template, the icons, the roots and both sets. The scene's objects go first, while the
// builders that subscribed to them are still there.
class Panel {
public:
    Panel() {
        container.BindInstance(host);
        auto binding = container.Bind<Ui::Styles::UiButtonBehaviour>();
        Platform::Di::FromComponentInNewTemplate(binding, [this](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            Ui::Styles::BuildStyledButton(object, &style);
        });
        binding.AsTransient();
        container.Build();
        layout.AddParent(root);
        popupLayout.AddParent(popupRoot);
    }
    ~Panel() { host.DestroyAll(); }

    // The button behaviour of a drawn element.
    static Ui::Styles::UiButtonBehaviour& ViewOf(SceneObject& object) {
        return Must(object.GetBehaviour<Ui::Styles::UiButtonBehaviour>());
    }
    // The objects drawn directly under a parent, in order.
    static std::vector<SceneObject*> Children(const SceneObject& parent) {
        std::vector<SceneObject*> children;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) children.push_back(&parent.Child(i));
        return children;
    }
    // Clicks a drawn button as a finger would.
    static void Click(SceneObject& object) { Must(ViewOf(object).Button.Get()).Click(); }
    static bool IconShown(SceneObject& object) { return Must(ViewOf(object)._image.Get()).Owner().ActiveSelf(); }
    // The first object of that name at or under the parent, depth first; null when there is none.
    static SceneObject* Find(SceneObject& parent, const std::string& name) {
        if (parent.Name() == name) return &parent;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (SceneObject* found = Find(parent.Child(i), name)) return found;
        return nullptr;
    }

    Platform::Engine::SceneHost host;
    SceneObject& root = host.CreateObject("ButtonParent");
    SceneObject& popupRoot = host.CreateObject("Container");
    Ui::Styles::StyleConfig style = EveryButtonStyle();
    Icons icons;
    Platform::Di::Container container{"Cheats"};
    Ui::Styles::UiButton::Factory factory{container};
    Ui::Cheats::CheatLayoutBuilder layout;
    Ui::Cheats::CheatButtonBuilder button{factory, layout, icons};
    Ui::Cheats::CheatToggleBuilder toggle{factory, layout, icons};
    Ui::Cheats::CheatPanelDrawer drawer{button, toggle, layout};
    Ui::Cheats::CheatPopupLayoutBuilder popupLayout;
    Ui::Cheats::CheatPopupButtonBuilder popupButton{factory, popupLayout, icons};
    Ui::Cheats::CheatPopupToggleBuilder popupToggle{factory, popupLayout, icons};
    Ui::Cheats::CheatPopupPanelDrawer popupDrawer{popupButton, popupToggle, popupLayout};
};

} // namespace CheatFixture
