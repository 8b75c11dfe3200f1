#pragma once

// Least form of the action icon's behaviour, which the action icon screens complete: it keeps the
// action it is linked to and writes down what it is told, so the panel and the icon systems can be
// followed.

#include "core/ids/InstanceId.h"
#include "ecs/keys/Ecs/Games/IEcsActionBehaviour.h"
#include "ecs/keys/Ecs/Structures/IHighlightBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "ui/hud/keys/IIconView.h"

#include <string>
#include <vector>

namespace Ui::Hud {

class ActionIconDrawerBehaviour final : public Platform::Engine::ABehaviour,
                                        public Ecs::Games::IEcsActionBehaviour,
                                        public IIconView,
                                        public Ecs::Structures::IHighlightBehaviour {
public:
    void Link(ActionsEntity& action) override;
    void Unlink() override;
    void OnActive(bool isVisible) override { Calls.emplace_back(isVisible ? "OnActive true" : "OnActive false"); }
    void SetCommand(bool success) override { Calls.emplace_back(success ? "SetCommand true" : "SetCommand false"); }
    void UpdateVisibility() override { Calls.emplace_back("UpdateVisibility"); }
    void SetHighlight(bool value) override { Calls.emplace_back(value ? "SetHighlight true" : "SetHighlight false"); }

    // The linked action's id, None while unlinked.
    InstanceId Linked() const { return _linked; }

    std::vector<std::string> Calls;

private:
    InstanceId _linked = InstanceId::None();
};

} // namespace Ui::Hud
