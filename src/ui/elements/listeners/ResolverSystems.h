#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "services/localization/ILocalization.h"

#include <string>
#include <vector>

namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class StyleConfig;
}

// The systems that turn an identifier on an element into what its widget shows: a localization
// key into an id or its own text, an id into the text of the current language, a key with
// arguments into a formatted text, a text-colour id into a colour and an icon id into a picture.
// Widgets listen only to the results. An element that no longer holds its source when the
// resolver runs (it was destroyed, or the source taken away) is passed over.
namespace Ecs::Duderos {

// What OnLocalizationKeyChangedDuderoSystem keeps.
struct OnLocalizationKeyChangedDuderoSystemNeeds {
    const Zelk::Localization::ILocalizationProvider& _provider;
};

// LocalizationKey added or replaced: the key's id when the localization has the key, else the key
// itself as the text.
class OnLocalizationKeyChangedDuderoSystem final
    : public Ecs::AReactiveSystem<DuderoEntity>,
      private Platform::Di::Keeps<OnLocalizationKeyChangedDuderoSystemNeeds> {
public:
    OnLocalizationKeyChangedDuderoSystem(const OnLocalizationKeyChangedDuderoSystemNeeds& needs,
                                         DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What OnLocalizationIdChangedDuderoSystem keeps.
struct OnLocalizationIdChangedDuderoSystemNeeds {
    DuderoContext& _context;
    const Zelk::Localization::ILocalizationProvider& _provider;
};

// LocalizationId added or replaced: the id's text; a language change gives every element with an
// id the new language's text at once.
class OnLocalizationIdChangedDuderoSystem final
    : public ::Ecs::AReactiveSystem<DuderoEntity, Zelk::Localization::IOnLocalizationChangedListener>,
      private Platform::Di::Keeps<OnLocalizationIdChangedDuderoSystemNeeds> {
public:
    explicit OnLocalizationIdChangedDuderoSystem(const OnLocalizationIdChangedDuderoSystemNeeds& needs);

    void OnLocalizationChanged() override;

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    Platform::Ecs::Group<DuderoEntity>& _group;
    std::vector<DuderoEntity*> _buffer; // reused by every language change
};

// What OnLocalizationFormatChangedDuderoSystem keeps.
struct OnLocalizationFormatChangedDuderoSystemNeeds {
    const Zelk::Localization::ILocalization& _localization;
};

// LocalizationFormat added or replaced: the key's text with "{0}", "{1}", ... filled by the
// arguments; a placeholder without an argument fails, naming the key.
class OnLocalizationFormatChangedDuderoSystem final
    : public Ecs::AReactiveSystem<DuderoEntity>,
      private Platform::Di::Keeps<OnLocalizationFormatChangedDuderoSystemNeeds> {
public:
    OnLocalizationFormatChangedDuderoSystem(const OnLocalizationFormatChangedDuderoSystemNeeds& needs,
                                            DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    std::vector<std::string> _arguments; // reused
};

// What OnColorIdChangedDuderoSystem keeps.
struct OnColorIdChangedDuderoSystemNeeds {
    const Ui::Styles::StyleConfig& _styles;
};

// ColorId added or replaced: the colour of the window style's label style of the text type.
class OnColorIdChangedDuderoSystem final : public Ecs::AReactiveSystem<DuderoEntity>,
                                           private Platform::Di::Keeps<OnColorIdChangedDuderoSystemNeeds> {
public:
    OnColorIdChangedDuderoSystem(const OnColorIdChangedDuderoSystemNeeds& needs, DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What OnIconIdChangedDuderoSystem keeps.
struct OnIconIdChangedDuderoSystemNeeds {
    const Ui::IIconDatabase& _icons;
};

// IconId added, replaced or removed, acted on only while the element has one: the database's
// picture of the id, or no picture for an id it lacks.
class OnIconIdChangedDuderoSystem final : public Ecs::AReactiveSystem<DuderoEntity>,
                                          private Platform::Di::Keeps<OnIconIdChangedDuderoSystemNeeds> {
public:
    OnIconIdChangedDuderoSystem(const OnIconIdChangedDuderoSystemNeeds& needs, DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

} // namespace Ecs::Duderos
