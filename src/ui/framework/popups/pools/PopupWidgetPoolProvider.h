#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/popups/IPopupWidgetPool.h"
#include "ui/framework/popups/keys/EPopupBlock.h"

#include <map>
#include <vector>

namespace Ui::Popup {

class APopupPositionBehaviour;
class IPopupWidgetSubPool;
class PopupPanelPresenter;

// What PopupWidgetPoolProvider keeps.
struct PopupWidgetPoolProviderNeeds {
    std::vector<IPopupWidgetSubPool*> _pools;
    PopupPanelPresenter& _presenter;
};

// The popup panel's widgets: the sub-pool of the block's type makes or reuses one, in the first
// of the panel's containers that takes the block, and the block fills it.
class PopupWidgetPoolProvider final : public IPopupWidgetPool,
                                      private Platform::Di::Keeps<PopupWidgetPoolProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPopupWidgetPool>;
    // Throws when two sub-pools serve one type.
    explicit PopupWidgetPoolProvider(const PopupWidgetPoolProviderNeeds& needs);

    APopupPositionBehaviour& GetContainer(const IPopupBlock& block) const;
    // A block whose Set throws gives its widget back first, so its name is free for the next popup.
    DuderoEntity& Get(IPopupBlock& block, const std::string& name, const std::string& parentName) override;
    void Return(DuderoEntity& widget) override;

private:
    std::map<EPopupBlock, IPopupWidgetSubPool*> _dictionary;
};

} // namespace Ui::Popup
