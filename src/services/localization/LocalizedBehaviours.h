#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizationAtlasProvider.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::Localization {

class LocalizationBehaviour;

// What writes text and font into one label.
class ILocalizedBehaviour {
public:
    virtual ~ILocalizedBehaviour() = default;
    virtual void Refresh() = 0;
    virtual void Set(std::string id, std::string key) = 0;
    virtual void SetKey(std::string_view domain, std::string_view key) = 0;
    virtual void SetKey(std::string_view domainKey) = 0;
};

// The list of writers a language change redraws. It holds them weakly: a writer whose component is
// gone is never written again, even before the list is next emptied. Safe to change while it
// refreshes: one subscribed meanwhile is drawn from the next change on, one unsubscribed is not
// drawn any more.
class BehaviourLocalizationHandler final : public IOnLocalizationChangedListener, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<IOnLocalizationChangedListener, Platform::Di::IDisposable>;

    void Subscribe(const std::shared_ptr<ILocalizedBehaviour>& behaviour);
    // Removes the first occurrence.
    void Unsubscribe(const ILocalizedBehaviour& behaviour);
    void OnLocalizationChanged() override;
    void Dispose() override;

    // Writers still alive in the list.
    std::size_t Count() const;

private:
    void Compact();

    std::vector<std::weak_ptr<ILocalizedBehaviour>> _behaviours;
    int _refreshing = 0;
};

// What DisposeBehaviourLocalizationHandlerWhenSceneChanged keeps.
struct DisposeBehaviourLocalizationHandlerWhenSceneChangedNeeds {
    BehaviourLocalizationHandler& _handler;
};

// Empties the project's writer list when the scene container that binds it goes away.
class DisposeBehaviourLocalizationHandlerWhenSceneChanged final
    : public Platform::Di::IDisposable,
      private Platform::Di::Keeps<DisposeBehaviourLocalizationHandlerWhenSceneChangedNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    void Dispose() override { _handler.Dispose(); }
};

// A rich-text label's writer: the current font, and the text of its row id.
class RichTextLocalizedBehaviour final : public ILocalizedBehaviour {
public:
    RichTextLocalizedBehaviour(Platform::Engine::Ref<Platform::Ui::Label> text,
                               const ILocalizationProvider& localization, const ILocalizationAtlasProvider& atlas)
        : _text(std::move(text)), _localization(localization), _atlas(atlas) {}

    // The font, then, when there is an id, its text; a label that is gone is left alone.
    void Refresh() override;
    void Set(std::string id, std::string key) override;
    // Nothing happens for the key given last.
    void SetKey(std::string_view domainKey) override;
    // Nothing happens when the key's row is the one shown.
    void SetKey(std::string_view domain, std::string_view key) override;

    const std::string& Id() const { return _id; }
    const std::string& Key() const { return _key; }

private:
    std::string _id;
    std::string _key;
    Platform::Engine::Ref<Platform::Ui::Label> _text;
    const ILocalizationProvider& _localization;
    const ILocalizationAtlasProvider& _atlas;
};

class ILocalizedBehaviourFactory {
public:
    virtual ~ILocalizedBehaviourFactory() = default;
    virtual std::shared_ptr<ILocalizedBehaviour> Create(LocalizationBehaviour& component, std::string id,
                                                        std::string key) = 0;
};

// What LocalizedBehaviourFactory keeps.
struct LocalizedBehaviourFactoryNeeds {
    const ILocalizationProvider& _localization;
    const ILocalizationAtlasProvider& _atlas;
    BehaviourLocalizationHandler& _handler;
};

// Makes the writer of a component's label, draws it once and registers it.
class LocalizedBehaviourFactory final : public ILocalizedBehaviourFactory,
                                        private Platform::Di::Keeps<LocalizedBehaviourFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocalizedBehaviourFactory>;

    using Keeps::Keeps;

    std::shared_ptr<ILocalizedBehaviour> Create(LocalizationBehaviour& component, std::string id,
                                                std::string key) override;
};

// The scene component beside a label that names the row it shows. Calls before Construct are
// ignored; once constructed it draws on enable, on start and on every language change.
class LocalizationBehaviour final : public Platform::Engine::ABehaviour {
public:
    bool IsGizmosEnabled = false;

    // As set in the scene asset.
    const std::string& Key() const { return _key; }
    void Key(std::string value) { _key = std::move(value); }
    const std::string& Id() const { return _id; }
    void Id(std::string value) { _id = std::move(value); }
    bool Initialized() const { return _initialized; }
    ILocalizedBehaviour* Writer() const { return _localizedBehaviour.get(); }

    // Only the first call has an effect.
    void Construct(ILocalizedBehaviourFactory& factory);
    void Refresh();
    void SetKey(std::string_view domain, std::string_view key);
    void SetKey(std::string_view domainKey);
    void OnLanguageChanged() { Refresh(); }
    void Start() { Refresh(); }

    // Reports an object that carries more than one of these.
    static void CheckComponentCount(const Platform::Engine::SceneObject& object);

protected:
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

private:
    std::string _key;
    std::string _id;
    bool _initialized = false;
    std::shared_ptr<ILocalizedBehaviour> _localizedBehaviour;
};

} // namespace Zelk::Localization
