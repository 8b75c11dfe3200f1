#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform {
class CompositeDisposable;
}
namespace Tarvesk::Windows {
class IElementsPanelView;
}

namespace Ui::Hud {

// A panel several windows share that builds its element "Panel" once, under the first window that
// shows it, holding its own subscriptions, and finds it again by its name at every later showing;
// it activates in every case. The listeners it leaves with presenters and elements read Alive(),
// which turns false once the panel is disposed or gone.
class AOwnedElementPanel : public Tarvesk::Windows::APanelBuilder, public Platform::Di::IDisposable {
public:
    ~AOwnedElementPanel() override;

    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) final;
    void Dispose() override;

protected:
    // The loaded view, of the panel's own class.
    virtual Tarvesk::Windows::IElementsPanelView& OwnView() const = 0;
    // At each build of the element, once its widgets' elements exist.
    virtual void Bind(DuderoContext& context) = 0;

    // The child element of that suffix (".AcceptButton"), while the element lives.
    DuderoEntity* Child(std::string_view suffix) const;
    const std::shared_ptr<bool>& Alive() const { return _alive; }

private:
    DuderoEntity* Build(DuderoContext& context, DuderoEntity* parent);

    DuderoContext* _context = nullptr;
    std::shared_ptr<Platform::CompositeDisposable> _disposable;
    std::string _panelName;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Ui::Hud
