#pragma once

// The small pieces that draw one quest or one of its conditions: the condition row, the quest
// entry with its caption and rows, the graphic task button, and the views of the heads-up quest
// panels. Their templates lay them out; the screens that use them fill them.

#include "platform/anim/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/keys/QuestId.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/guidance/keys/AConditionBehaviour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Hud {

using Platform::Engine::Ref;

// One condition: its caption, "current/maximum" (the current part coloured when a colour is
// given), a tick once done and an icon.
class TaskConditionBehaviour final : public Ui::Guidance::AConditionBehaviour {
public:
    Ref<Zelk::Localization::LocalizationBehaviour> Text;
    Ref<Platform::Ui::Label> Progress;
    // None in a row without a tick.
    Ref<Platform::Engine::SceneObject> Check;
    Ref<Platform::Ui::Image> Icon;

    void SetKey(const std::string& text) override;
    void SetProgress(std::int32_t current, std::int32_t maximum) override;
    void SetProgress(std::int32_t current, std::int32_t maximum, const std::string& color) override;
    void SetComplete(bool complete) override;
    void SetVisible(bool visible) override;
    void SetIcon(const Platform::Ui::SpriteRef& sprite) override;
};

// A quest's caption with its condition rows.
class ATaskEntryBehaviour : public Platform::Engine::ABehaviour {
public:
    Ref<Platform::Ui::Button> Button;
    Ecs::Quests::QuestId Id;

    bool IsActive() const { return Owner().ActiveSelf(); }

    virtual void Fill(const Ecs::Quests::QuestId& id, const std::string& caption) = 0;
    virtual void Fill(const Ecs::Quests::QuestId& id, const std::string& caption,
                      const Platform::Ui::SpriteRef& icon) = 0;
    virtual const std::vector<Ref<Ui::Guidance::AConditionBehaviour>>& GetConditions() const = 0;
};

class TaskEntryBehaviour final : public ATaskEntryBehaviour {
public:
    static constexpr float BaseHeight = 50.0f;
    static constexpr float RowHeight = 30.0f;

    Ref<Platform::Ui::Label> Caption;
    std::vector<Ref<Ui::Guidance::AConditionBehaviour>> Conditions;
    Ref<Platform::Ui::RectTransform> Transform;

    // Keeps the id, writes the caption and shows the entry.
    void Fill(const Ecs::Quests::QuestId& id, const std::string& caption) override;
    // The same; an entry of text only has no place for the icon.
    void Fill(const Ecs::Quests::QuestId& id, const std::string& caption, const Platform::Ui::SpriteRef& icon) override;
    const std::vector<Ref<Ui::Guidance::AConditionBehaviour>>& GetConditions() const override { return Conditions; }
    // The base height and a row's height for each row shown.
    void SetSize();
};

// A quest as a round button that its animator shows as active, hidden or tapped.
class GraphicTaskButtonBehaviour final : public ATaskEntryBehaviour {
public:
    static const std::int32_t Active;
    static const std::int32_t Hidden;
    static const std::int32_t Tapped;

    Ref<Platform::Ui::Image> Icon;
    Ref<Platform::Ui::Image> ProgressImage;
    Ref<Platform::Ui::Image> GlowImage;
    Ref<Platform::Engine::SceneObject> MarkObject;
    Ref<Platform::Anim::Animator> Animator;
    std::vector<Ref<Ui::Guidance::AConditionBehaviour>> Conditions;

    void Fill(const Ecs::Quests::QuestId& id, const std::string& caption) override;
    void Fill(const Ecs::Quests::QuestId& id, const std::string& caption, const Platform::Ui::SpriteRef& icon) override;
    const std::vector<Ref<Ui::Guidance::AConditionBehaviour>>& GetConditions() const override { return Conditions; }

    // The click's subscription token on the button; 0 without a button.
    std::uint64_t Subscribe(std::function<void()> onClick);
    void SetActive(bool active);
    // Kept, and given to the animator again whenever the button comes back on.
    void SetHidden(bool hidden);
    void Tap();
    void SetProgress(float progress);
    void Mark(bool shown);
    void Glow(bool shown);

    const std::string& Caption() const { return _caption; }
    bool IsHidden() const { return _hidden; }

protected:
    void OnEnable() override;

private:
    std::string _caption;
    bool _hidden = false;
};

// The heads-up list of quests.
class QuestsHudPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Ref<Platform::Engine::SceneObject> ContainerObject;
    Ref<Platform::Ui::Label> Label;
    std::vector<Ref<ATaskEntryBehaviour>> Texts;

    void Activate();
    void Deactivate();
    // Every entry off.
    void Clear();
    // Shows the panel and gives its first entry not in use; none when all are.
    ATaskEntryBehaviour* GetEmpty();
};

// The heads-up row of graphic task buttons.
class QuestHudGraphicPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Ref<Platform::Ui::RectTransform> Container;
};

} // namespace Ui::Hud
