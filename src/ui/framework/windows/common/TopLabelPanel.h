#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>

namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui {
class IIconDatabase;
}

namespace Ui::Hud {

// The window title's values; both start empty.
class TopLabelPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<std::string> Icon;
    Dudero::MutableProperty<std::string> LocalizationKey;

    void Dispose() override {
        Icon.Dispose();
        LocalizationKey.Dispose();
    }
};

class TopLabelPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    // The localized label shows the text of the key it is given.
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Label;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
};

// What TopLabelPanel keeps.
struct TopLabelPanelNeeds {
    const IIconDatabase& _icon;
    TopLabelPanelPresenter& _presenter;
};

// The window title: an icon and a localized text. Windows set it from their Open; a title set
// while the panel is hidden shows at its next show.
class TopLabelPanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<TopLabelPanelNeeds> {
public:
    using Keeps::Keeps;

    void Set(const std::string& iconName, const std::string& localizationKey);
    void Set(const std::string& localizationKey);

protected:
    void BindViews(DuderoContext& context) override;
    void OnShowBegin() override;
};

class TopLabelUnlocalizedPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Label> Text;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
};

// What TopLabelUnlocalizedPanel keeps.
struct TopLabelUnlocalizedPanelNeeds {
    const IIconDatabase& _icon;
};

// The same with a literal text, written straight into the loaded view.
class TopLabelUnlocalizedPanel final : public Tarvesk::Windows::APanelBuilder,
                                       private Platform::Di::Keeps<TopLabelUnlocalizedPanelNeeds> {
public:
    using Keeps::Keeps;

    void Set(const std::string& iconName, std::string text);
    void SetText(std::string text);
};

} // namespace Ui::Hud
