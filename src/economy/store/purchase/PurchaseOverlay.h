#pragma once

// The full-screen cover over the interface while a purchase runs (also the account screens' busy
// cover): an element of its own whose PurchaseOverlay value its widget follows.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/elements/AWidget.h"

#include <vector>

namespace TradeImplementation {

class PurchaseOverlayWidget final : public Dudero::AWidget, public Platform::Di::ITickable {
public:
    static constexpr const char* VisibleParameter = "Visible";
    static constexpr const char* ExitState = "Base Layer.Exit";

    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable>;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Panel; }
    // Its element's PurchaseOverlay starts false.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    // Shown, it is drawn over its siblings; hidden, it plays its hide animation first.
    void SetVisibility(bool visible);
    // Once the hide animation has played to its end the object goes inactive.
    void Tick() override;
};

// What PurchaseOverlaySystem keeps.
struct PurchaseOverlaySystemNeeds {
    DuderoContext& _context;
    PurchaseOverlayWidget& _widget;
};

class PurchaseOverlaySystem final : public ::Ecs::AReactiveSystem<DuderoEntity, Platform::Ecs::IInitializeSystem>,
                                    private Platform::Di::Keeps<PurchaseOverlaySystemNeeds> {
public:
    explicit PurchaseOverlaySystem(const PurchaseOverlaySystemNeeds& needs);

    // Builds the widget's element under the interface root.
    void Initialize() override;

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

} // namespace TradeImplementation
