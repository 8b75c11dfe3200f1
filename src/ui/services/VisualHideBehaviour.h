#pragma once

#include "core/strategies/OperateFlags.h"
#include "platform/engine/SceneObject.h"
#include "world/structures/IStructureAdditionalSettings.h"

namespace Ui {

// On a structure's scene object: which operate states hide the structure's visuals, and whether
// all of them must hold. Set in the structure's asset.
class VisualHideBehaviour final : public Platform::Engine::ABehaviour,
                                  public Ecs::Structures::IStructureAdditionalSettings {
public:
    VisualHideBehaviour(Ecs::Structures::EStructureOperate hideStates, bool needAllToHide)
        : _hideStates(hideStates), _needAllToHide(needAllToHide) {}

    // Gives the structure its visual-hide settings.
    void AcceptSettings(StructureEntity& entity) override;
    // Authoring aid: logs the hide states.
    void PrintValues() const;

private:
    Ecs::Structures::EStructureOperate _hideStates;
    bool _needAllToHide;
};

} // namespace Ui
