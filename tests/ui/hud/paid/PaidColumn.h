#pragma once

// The store column's view as its template builds it, on a headless scene, and the fakes the
// buttons ask: the icons, the texts, the clock and a window opener that hands each argument to a
// window that keeps it.

#include "core/time/Clock.h"
#include "platform/engine/SceneObject.h"
#include "support/core/StillClock.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/paid/HudPaidButtonViews.h"
#include "ui/hud/paid/HudPaidButtonsPanelTemplate.h"
#include "ui/icons/IIconDatabase.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PaidTests {

class Icons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return {}; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return {}; }
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = sprites.find(name);
        return found == sprites.end() ? Ui::IconSprite{} : found->second;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return sprites.contains(name); }

    Ui::IconSprite Add(const std::string& name) {
        auto sprite = std::make_shared<const Platform::Ui::Sprite>(name, 64.0f, 64.0f);
        sprites[name] = sprite;
        return sprite;
    }

    std::map<std::string, Ui::IconSprite> sprites;
};

// Writes down each request; HandTo gives its argument to a window that keeps it.
class Opener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        types.push_back(type);
        arguments.emplace_back();
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        types.push_back(type);
        arguments.push_back(std::move(argument));
    }
    void RootWindow() override {}
    void BackWindow() override {}

    std::vector<Ui::WindowTypeKey> types;
    std::vector<Tarvesk::Windows::WindowArgument> arguments;
};

// A window that only keeps the argument of one type it is opened with.
template <typename T>
class Catcher final : public Tarvesk::Windows::StandInWindow<>, public Tarvesk::Windows::IOpenWindow<T> {
public:
    Catcher() : Tarvesk::Windows::StandInWindow<>("Catcher") {}
    void Open(const T& value) override { Opened = value; }
    std::optional<T> Opened;
};

struct Column {
    Column() : view(Ui::Hud::BuildHudPaidButtonsPanel(object, scene.tweens, scene.scheduler)) {}

    Ui::Hud::HudPaidButtonPanelView& Slot(Ui::Hud::EHudPaidButton type) { return view.GetButton(type); }
    std::string Text(Ui::Hud::EHudPaidButton type) {
        Platform::Ui::Label* label = Slot(type).Text.Get();
        return label != nullptr ? label->Text() : std::string("(no label)");
    }
    Platform::Ui::SpriteRef Picture(Ui::Hud::EHudPaidButton type) { return Slot(type).Image->GetSprite(); }

    Support::Windows::PanelScene scene;
    Platform::Engine::SceneObject& object = scene.engine.host.CreateObject("HudPaidButtonsPanel");
    Ui::Hud::HudPaidButtonsPanelView& view;
    Icons icons;
    Testing::TextTable texts;
    CoreTests::StillClock clock;
    Opener opener;
};

} // namespace PaidTests
