#include "ui/hud/arena/ArenaHudPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Ui::Arena {

using Ecs::Duderos::DuderoContextExtensions;

ArenaHudPanelPresenter::~ArenaHudPanelPresenter() { Dispose(); }

void ArenaHudPanelPresenter::OnDispose() {
    Icon.Dispose();
    Caption.Dispose();
    Description.Dispose();
}

ArenaHudPanel::~ArenaHudPanel() { Dispose(); }

DuderoEntity* ArenaHudPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) {
        Activate();
        return built;
    }
    return APanelBuilder::BuildHierarchy(context, parent);
}

DuderoEntity* ArenaHudPanel::Child(std::string_view name) const {
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, _name + std::string(name));
}

void ArenaHudPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[ArenaHudPanel] Views bound before the panel's element exists");
    _name = panel->name().Value;
    _dudero = &context;
    using Dudero::Delegate;
    _presenter.Icon.Subscribe(Delegate<void(const std::string&)>::Of(_presenter.Icon,
                                                                     [this](const std::string& value) {
                                                                         if (DuderoEntity* e = Child(".Image"))
                                                                             e->ReplaceIconId(value);
                                                                     }),
                              false);
    _presenter.Caption.Subscribe(Delegate<void(const std::string&)>::Of(_presenter.Caption,
                                                                        [this](const std::string& value) {
                                                                            if (DuderoEntity* e = Child(".Caption"))
                                                                                e->ReplaceLocalizationKey(value);
                                                                        }),
                                 false);
    _presenter.Description.Subscribe(Delegate<void(const std::string&)>::Of(_presenter.Description,
                                                                            [this](const std::string& value) {
                                                                                if (DuderoEntity* e =
                                                                                        Child(".Description"))
                                                                                    e->ReplaceString(value);
                                                                            }),
                                     false);
    _presenter.IsActive->Subscribe(Delegate<void(const bool&)>::Of(_presenter,
                                                                   [this](bool value) {
                                                                       if (DuderoEntity* e = Child(".Container"))
                                                                           e->isVisible(value);
                                                                   }),
                                   false);
}

void ArenaHudPanel::Activate() { _presenter.IsActive->Fire(); }

} // namespace Ui::Arena
