/*
 * Joins the widgets of the character creation screen to a presenter and a model. Building makes
 * the elements, checks them, subscribes the listeners and last writes the default look, so the
 * first values already travel through the bindings. From then on a button leads to a presenter
 * event that the model handles, while a swatch writes a presenter property whose listener marks
 * the row and calls the model. The presenter is the state both sides share: widgets are repainted
 * from it and the model reads it back. Showing and hiding switch the camera, the active flag and
 * the clothes.
 */
#include "ui/playercreation/CreateCharacterPanel.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/playercreation/CreateCharacterPanelModel.h"
#include "ui/playercreation/PlayerCreatingSettings.h"
#include "ui/playercreation/presenter/CreateCharacterPanelPresenter.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Ui::PlayerCreation {

namespace CreateCharacterPanelBinding {

using Extensions = Ecs::Duderos::DuderoContextExtensions;

// Every element the screen writes or taps, by the suffix after the panel's name.
constexpr std::string_view Elements[] = {
    ".GenderMale",
    ".GenderFemale",
    ".HairStyle.Increment",
    ".HairStyle.Decrement",
    ".HairStyle.Index",
    ".BeardStyle",
    ".BeardStyle.Increment",
    ".BeardStyle.Decrement",
    ".BeardStyle.Index",
    ".EmptySelector",
    ".SkinColor",
    ".HairColor",
    ".Random",
    ".Accept",
    ".ClothesToggle",
    ".ClothesToggleSelected",
    ".LogInButton",
    ".LogInVisible",
    ".LogInIcon",
    ".LogInLabel",
};

// "{0}.SkinColor.{1}" and "{0}.HairColor.{1}".
std::string Swatch(const std::string& panel, std::string_view row, int number) {
    // The row comes without dots, unlike the suffixes in Elements: panel "P", row "SkinColor" and
    // number 3 give "P.SkinColor.3".
    return panel + "." + std::string(row) + "." + std::to_string(number);
}

// The first entry equal to the colour in all four channels, -1 when there is none.
std::int32_t PositionOf(const std::vector<Platform::Color>& colors, const Platform::Color& color) {
    // The scan stops at the first match, so of two equal entries at 1 and 2 the answer is 1. The
    // index counts from 0, while the swatch names count from 1.
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (colors[i] == color) return static_cast<std::int32_t>(i);
    }
    // OnData passes -1 on to the presenter as it is. The model's redraw finds it outside the list
    // and keeps the colour the player already has.
    return -1;
}

} // namespace CreateCharacterPanelBinding

using CreateCharacterPanelBinding::Extensions;

// Returns a reference so that callers need no null check; a view that is absent or of another type
// ends in the exception instead.
CreateCharacterPanelView& CreateCharacterPanel::View() const {
    auto* view = GetView<CreateCharacterPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[CreateCharacterPanel] The panel's view is not a loaded CreateCharacterPanelView",
                                  "Load the panel first, from an asset whose view is a CreateCharacterPanelView");
    }
    return *view;
}

// Suffixes start with their own dot, so the name is plain concatenation. It depends on _name and
// _dudero, which BuildHierarchy sets; before that the answer is null.
DuderoEntity* CreateCharacterPanel::Child(std::string_view suffix) const {
    if (_dudero == nullptr) return nullptr;
    return Extensions::Find(*_dudero, _name + std::string(suffix));
}

// Turns a missing element into an exception that names it in full, at build time, rather than a
// null pointer in the middle of the binding.
void CreateCharacterPanel::Require(std::string_view suffix) const {
    if (Child(suffix) == nullptr) {
        throw Platform::Exception("[CreateCharacterPanel] The view has no element '" + _name + std::string(suffix) +
                                      "'",
                                  "Give the panel's view every element the screen writes or taps");
    }
}

// The order of the steps matters: the name and context must be set before Child can find anything,
// the widgets must be built before they are checked, and the listeners must be in place before
// OnData writes the values they show.
DuderoEntity* CreateCharacterPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second call returns the element already built. Without this the widgets would be built
    // again and each listener subscribed twice, so that one tap would step a style by two.
    if (DuderoEntity* built = UiElement()) return built;
    // Fetched before the element is created, so a missing view throws with nothing half built.
    CreateCharacterPanelView& view = View();
    DuderoEntity* element = CreateOwnElement(context, parent, &view.GetTransform());
    // The element shares ownership of the same disposables that Dispose() empties.
    element->AddCompositeDisposable(_disposables, true);
    element->isActive(parent->isActive());
    _name = element->name().Value;
    _dudero = &context;
    // A reference whose widget is gone is skipped here; if the screen needs that widget, the check
    // below reports it by name.
    for (const Platform::Engine::Ref<Dudero::AUiElementBehaviour>& widget : view.Widgets()) {
        if (Dudero::AUiElementBehaviour* live = widget.Get()) live->BuildHierarchy(context, element);
    }
    // BindView dereferences some of these elements without a null check, so this loop has to
    // finish before it runs. A new button bound there needs its suffix in Elements too.
    for (std::string_view suffix : CreateCharacterPanelBinding::Elements) Require(suffix);
    BindView(view);
    BindModel();
    OnData();
    return element;
}

// Wires what comes from the widgets: buttons to presenter events, swatches to this panel's
// handlers and the drag area to the model.
void CreateCharacterPanel::BindView(CreateCharacterPanelView& view) {
    CreateCharacterPanelPresenter& presenter = _presenter;
    // Dereferences Child directly, which is only valid for suffixes listed in Elements and
    // therefore already checked.
    const auto event = [this](std::string_view suffix, const CreateCharacterPanelPresenter::Event& property) {
        Extensions::BindEvent(*Child(suffix), property);
    };
    event(".GenderMale", presenter.OnGenderChangeToMale);
    event(".GenderFemale", presenter.OnGenderChangeToFemale);
    event(".HairStyle.Increment", presenter.OnHairStyleIncrement);
    event(".HairStyle.Decrement", presenter.OnHairStyleDecrement);
    event(".BeardStyle.Increment", presenter.OnBeardStyleIncrement);
    event(".BeardStyle.Decrement", presenter.OnBeardStyleDecrement);
    event(".Random", presenter.OnRandom);
    event(".Accept", presenter.OnAccept);

    CreateCharacterPanelModel& model = _model;
    // The drag area is optional: without one the screen still works, but no drag reaches the model
    // from here. Touches go straight to the model and not through presenter.Touch, which BindModel
    // ties to the same handler, so one touch sent down both paths would turn the camera twice. The
    // lambda holds the model by reference, so the model must outlive the subscription.
    if (Controls::DragBehaviour* drag = view.CharacterDrag.Get())
        drag->Subscribe([&model](const Ui::Hud::TouchEvent& touch) { model.OnTouch(touch); });

    // One of two listeners on ClothesActive. This one only paints the toggle; the one in BindModel
    // shows or hides the clothes on the figure.
    presenter.ClothesActive.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(*this,
                                                [this](const bool& value) {
                                                    if (DuderoEntity* selected = Child(".ClothesToggleSelected"))
                                                        selected->ReplaceBoolean(value);
                                                }),
        false);

    // Starts at 1 to match the swatch names. Swatches are not in Elements, so a row with fewer
    // than seven is accepted and the gaps are skipped. The number serves only to find the element:
    // the colour chosen is the Index the swatch carries.
    for (int number = 1; number <= Swatches; ++number) {
        if (DuderoEntity* swatch =
                Extensions::Find(*_dudero, CreateCharacterPanelBinding::Swatch(_name, "SkinColor", number)))
            Extensions::SubscribeOnClick(*swatch, [this](DuderoEntity& clicked) { OnSkinColor(clicked); });
        if (DuderoEntity* swatch =
                Extensions::Find(*_dudero, CreateCharacterPanelBinding::Swatch(_name, "HairColor", number)))
            Extensions::SubscribeOnClick(*swatch, [this](DuderoEntity& clicked) { OnHairColor(clicked); });
    }
    // Fires the event only; the model flips the value, and the listeners on ClothesActive repaint
    // from the result.
    Extensions::SubscribeOnClick(*Child(".ClothesToggle"),
                                 [&presenter](DuderoEntity&) { presenter.OnClothesToggleActive->Fire(); });
    Extensions::SubscribeOnClick(*Child(".LogInButton"), [&presenter](DuderoEntity&) { presenter.LogIn->Fire(); });
}

// Wires the other direction: presenter properties to the widgets that show them, and presenter
// events to the model methods that carry them out. It writes no values itself, which leaves the
// first painting to OnData.
void CreateCharacterPanel::BindModel() {
    CreateCharacterPanelPresenter& presenter = _presenter;
    CreateCharacterPanelModel& model = _model;
    using BoolListener = Dudero::Delegate<void(const bool&)>;
    using IntListener = Dudero::Delegate<void(const std::int32_t&)>;
    using ColorsListener = Dudero::Delegate<void(const std::vector<Platform::Color>&)>;
    using VoidListener = Dudero::Delegate<void()>;

    // True means female throughout. The two buttons get opposite values, so exactly one is marked.
    // The beard selector and the blank swap places: for a female look the beard goes and the blank
    // shows, for a male look the reverse.
    presenter.Gender.Subscribe(BoolListener::Of(presenter.Gender,
                                                [this](const bool& female) {
                                                    if (DuderoEntity* male = Child(".GenderMale"))
                                                        male->ReplaceBoolean(!female);
                                                    if (DuderoEntity* femaleButton = Child(".GenderFemale"))
                                                        femaleButton->ReplaceBoolean(female);
                                                    if (DuderoEntity* beard = Child(".BeardStyle"))
                                                        beard->isVisible(!female);
                                                    if (DuderoEntity* empty = Child(".EmptySelector"))
                                                        empty->isVisible(female);
                                                }),
                               false);
    // Makes one listener for both style labels. Styles count from 0 but are shown from 1, so style
    // 0 reads "1". The sum is done in 64 bits because adding 1 to the largest 32-bit value would
    // overflow. The lambda keeps only a view of the suffix, so pass string literals, which last
    // for the whole run.
    const auto label = [this](std::string_view suffix) {
        return [this, suffix](const std::int32_t& style) {
            if (DuderoEntity* index = Child(suffix))
                index->ReplaceLabel(std::to_string(static_cast<std::int64_t>(style) + 1));
        };
    };
    presenter.HairStyle.Subscribe(IntListener::Of(presenter.HairStyle, label(".HairStyle.Index")), false);
    presenter.BeardStyle.Subscribe(IntListener::Of(presenter.BeardStyle, label(".BeardStyle.Index")), false);
    // Marks the row first, then lets the model redraw the player. The two style properties above
    // have no such call, so whoever changes a style must fire Redraw separately.
    presenter.HairColor.Subscribe(IntListener::Of(presenter.HairColor,
                                                  [this, &model](const std::int32_t& index) {
                                                      if (DuderoEntity* row = Child(".HairColor"))
                                                          row->ReplaceIndex(index);
                                                      model.OnHairColor(index);
                                                  }),
                                  false);
    // Same path as the hair colour. An index of -1, for a default colour that is not in the list,
    // is handed to the row unchanged.
    presenter.SkinColor.Subscribe(IntListener::Of(presenter.SkinColor,
                                                  [this, &model](const std::int32_t& index) {
                                                      if (DuderoEntity* row = Child(".SkinColor"))
                                                          row->ReplaceIndex(index);
                                                      model.OnSkinColor(index);
                                                  }),
                                  false);
    // The colour lists only paint the swatches; a change of list alone does not redraw the player,
    // whose colour is looked up at the next Redraw.
    presenter.HairColors.Subscribe(ColorsListener::Of(presenter.HairColors,
                                                      [this](const std::vector<Platform::Color>& colors) {
                                                          if (DuderoEntity* row = Child(".HairColor"))
                                                              row->ReplaceColorList(colors);
                                                      }),
                                   false);
    presenter.SkinColors.Subscribe(ColorsListener::Of(presenter.SkinColors,
                                                      [this](const std::vector<Platform::Color>& colors) {
                                                          if (DuderoEntity* row = Child(".SkinColor"))
                                                              row->ReplaceColorList(colors);
                                                      }),
                                   false);
    // Called for the toggle and also when the screen opens and closes, since both write
    // ClothesActive.
    presenter.ClothesActive.Subscribe(BoolListener::Bind<&CreateCharacterPanelModel::OnClothesActiveChanged>(model),
                                      false);
    // The three sign-in listeners show what the model's InitializeLogInData puts in the presenter.
    presenter.LogInVisible.Subscribe(BoolListener::Of(presenter.LogInVisible,
                                                      [this](const bool& visible) {
                                                          if (DuderoEntity* row = Child(".LogInVisible"))
                                                              row->ReplaceBoolean(visible);
                                                      }),
                                     false);
    presenter.LogInPlatformIcon.Subscribe(
        Dudero::Delegate<void(const std::shared_ptr<const Platform::Ui::Sprite>&)>::Of(
            presenter.LogInPlatformIcon,
            [this](const std::shared_ptr<const Platform::Ui::Sprite>& sprite) {
                if (DuderoEntity* icon = Child(".LogInIcon")) icon->ReplaceIcon(sprite);
            }),
        false);
    presenter.LogInPlatformName.Subscribe(
        Dudero::Delegate<void(const std::string&)>::Of(presenter.LogInPlatformName,
                                                       [this](const std::string& name) {
                                                           if (DuderoEntity* text = Child(".LogInLabel"))
                                                               text->ReplaceLocalizationValue(name);
                                                       }),
        false);

    // From here on the events carry no data: each model method reads what it needs from the
    // presenter.
    presenter.OnBeardStyleIncrement->Subscribe(
        VoidListener::Bind<&CreateCharacterPanelModel::OnBeardStyleIncrement>(model));
    presenter.OnBeardStyleDecrement->Subscribe(
        VoidListener::Bind<&CreateCharacterPanelModel::OnBeardStyleDecrement>(model));
    presenter.OnHairStyleIncrement->Subscribe(
        VoidListener::Bind<&CreateCharacterPanelModel::OnHairStyleIncrement>(model));
    presenter.OnHairStyleDecrement->Subscribe(
        VoidListener::Bind<&CreateCharacterPanelModel::OnHairStyleDecrement>(model));
    presenter.OnGenderChangeToMale->Subscribe(
        VoidListener::Bind<&CreateCharacterPanelModel::OnGenderChangeToMale>(model));
    presenter.OnGenderChangeToFemale->Subscribe(
        VoidListener::Bind<&CreateCharacterPanelModel::OnGenderChangeToFemale>(model));
    presenter.OnRandom->Subscribe(VoidListener::Bind<&CreateCharacterPanelModel::OnRandom>(model));
    presenter.OnAccept->Subscribe(VoidListener::Bind<&CreateCharacterPanelModel::OnAccept>(model));
    presenter.OnClothesToggleActive->Subscribe(
        VoidListener::Bind<&CreateCharacterPanelModel::OnClothesToggleActive>(model));
    presenter.Touch.Subscribe(
        Dudero::Delegate<void(const Ui::Hud::TouchEvent&)>::Bind<&CreateCharacterPanelModel::OnTouch>(model), false);
    // The meeting point for changes of look: gender, style, colour and random choices all end in
    // this event, which copies the presenter's state to the player.
    presenter.Redraw->Subscribe(VoidListener::Bind<&CreateCharacterPanelModel::OnRedrawReplaceSkin>(model));
    presenter.Initialize->Subscribe(VoidListener::Bind<&CreateCharacterPanelModel::InitializeLogInData>(model));
    presenter.LogIn->Subscribe(VoidListener::Bind<&CreateCharacterPanelModel::LogIn>(model));
}

// Copies the default look and the allowed choices into the presenter, where the listeners pass
// them on to the widgets.
void CreateCharacterPanel::OnData() {
    const PlayerCreatingModel& look = _defaultModel;
    const PlayerCreatingSettings& settings = _settings;
    CreateCharacterPanelPresenter& presenter = _presenter;
    presenter.Gender.Value(look.Gender == Ecs::Shared::EGender::Female);
    presenter.AllowGender.Value(settings.AllowGender);
    presenter.HairStyle.Value(look.Hairstyle);
    // The settings give styles as a count and not a list; the model wraps its steps at this
    // number.
    presenter.HairStyles.Value(settings.Hairstyles);
    presenter.BeardStyle.Value(look.BeardStyle);
    presenter.BeardStyles.Value(settings.BeardStyles);
    // Both lists are written before the indexes below, because an index makes its listener mark a
    // row and ask for a redraw, and each needs the colours to be there.
    presenter.SkinColors.Value(settings.SkinColors);
    presenter.HairColors.Value(settings.HairColors);
    // The look holds a colour but the presenter wants a position: if the look's skin equals the
    // third entry, the index written is 2.
    presenter.SkinColor.Value(CreateCharacterPanelBinding::PositionOf(settings.SkinColors, look.SkinColor));
    presenter.HairColor.Value(CreateCharacterPanelBinding::PositionOf(settings.HairColors, look.HairColor));
}

// Runs on each showing, so the sign-in row and the player's skin are brought up to date each time,
// while the choices made earlier stay in the presenter.
void CreateCharacterPanel::OnShowBegin() {
    CreateCharacterPanelPresenter& presenter = _presenter;
    // Must come before Redraw is fired below: the model ignores a redraw while the flag is false.
    presenter.IsActive->Value(true);
    presenter.OnOpen->Fire();
    // The camera entity may not exist; the panel then opens without switching one on.
    if (GameEntity* camera = _game.organizerCameraEntity()) camera->isActive(true);
    // The figure starts undressed of its clothes layer; OnHideBegin sets this back to true.
    presenter.ClothesActive.Value(false);
    presenter.Initialize->Fire();
    presenter.Redraw->Fire();
}

// Clearing the flag first means that a redraw fired after this point no longer touches the
// player's skin.
void CreateCharacterPanel::OnHideBegin() {
    CreateCharacterPanelPresenter& presenter = _presenter;
    presenter.IsActive->Value(false);
    if (GameEntity* camera = _game.organizerCameraEntity()) camera->isActive(false);
    presenter.ClothesActive.Value(true);
}

// Only the property is written; its listener marks the row and triggers the redraw. A swatch
// without an Index leaves the choice alone, though the sound still plays.
void CreateCharacterPanel::OnSkinColor(DuderoEntity& swatch) {
    if (swatch.hasIndex()) _presenter.SkinColor.Value(swatch.index().Value);
    _model.PlaySkinColorSound();
}

// Works as OnSkinColor does, on the hair colour property.
void CreateCharacterPanel::OnHairColor(DuderoEntity& swatch) {
    if (swatch.hasIndex()) _presenter.HairColor.Value(swatch.index().Value);
    _model.PlayHairColorSound();
}

void CreateCharacterWindow::AddControllers() {
    // The window keeps its controllers; the builders are not needed here.
    (void)AddController<Ui::Store::OrganizerBackgroundPanel>();
    (void)AddController<CreateCharacterPanel>();
}

} // namespace Ui::PlayerCreation
