#pragma once

// The drawing tube's popup "Drawing": the background, then the panel that shows the rolled drawing
// and its rerolls.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <string_view>

namespace Ui::Drawings {

class DrawingPanelModel;
class DrawingPanelPresenter;

// A plain panel view: its icon, texts, buttons and parameter rows are its widgets.
class DrawingPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What DrawingPanel keeps.
struct DrawingPanelNeeds {
    DrawingPanelPresenter& _presenter;
    DrawingPanelModel& _model;
    DuderoContext& _dudero;
};

// "Root.Drawing.DrawingPanel".
class DrawingPanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<DrawingPanelNeeds> {
public:
    using Keeps::Keeps;

    // Uses the tube up and rolls it, with a fresh count and advert.
    void Open(ItemsEntity& tube);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;

private:
    DuderoEntity* Child(std::string_view suffix) const;
    void RefreshRerollButtons();

    std::string _name;
};

// What DrawingWindow keeps.
struct DrawingWindowNeeds {
    DrawingPanel& _panel;
};

class DrawingWindow final : public Tarvesk::Windows::AWindow,
                            public Tarvesk::Windows::IPopUp,
                            public Tarvesk::Windows::IOpenWindow<ItemsEntity*>,
                            private Platform::Di::Keeps<DrawingWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<ItemsEntity*>>;
    static constexpr std::string_view WindowName = "Drawing";

    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    void Open(ItemsEntity* const& tube) override;

protected:
    void AddControllers() override;

private:
    std::string _name{WindowName};
};

inline constexpr std::string_view DrawingPanelAddress = "Ui/DrawingPanel";

} // namespace Ui::Drawings
