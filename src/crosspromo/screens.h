#pragma once

#include "crosspromo/promotion.h"
#include "crosspromo/template_provider.h"

namespace CrossPromo {

/// A full-screen view of the maker's games, which fills itself from the configuration once it is on screen.
class ICrossPromoScreen {
 public:
  virtual ~ICrossPromoScreen() = default;
  /// `configuration` is null until it has arrived; the view then shows only what needs none.
  virtual void Show(Services::IFileClient& fileClient,
                    std::shared_ptr<const CrossPromoConfiguration> configuration) = 0;
};

/// The group of the configuration as a handle that keeps the configuration alive.
inline std::shared_ptr<const GamesGroup> GroupOf(const std::shared_ptr<const CrossPromoConfiguration>& configuration,
                                                 const GamesGroup& group) {
  return {configuration, &group};
}

/// Puts a full-screen view of kind `T` up on demand, from its template, and takes the template down again once the
/// view has closed itself, which it does by destroying its object.
template <class T>
  requires std::derived_from<T, Engine::Behaviour> && std::derived_from<T, ICrossPromoScreen>
class PromotionScreenSystem : public Engine::Tracked {
 public:
  /// Throws `ArgumentNull` naming what is missing.
  PromotionScreenSystem(Services::IFileClient* fileClient, Engine::Ref<TemplateProvider> templateProvider,
                        CrossPromoConfigTracker* tracker)
      : _fileClient(fileClient), _templateProvider(templateProvider), _tracker(tracker) {
    if (!fileClient) throw Engine::ArgumentNull("fileClient");
    if (!templateProvider) throw Engine::ArgumentNull("templateProvider");
    if (!tracker) throw Engine::ArgumentNull("tracker");
  }
  ~PromotionScreenSystem() override {
    if (_instance) Engine::Destroy(_instance->GetGameObject());
  }

  /// From the start of a show, while its template loads too, until the view has closed.
  bool IsVisible() const { return _showView && !_showView->IsDone(); }
  /// The view on screen, or null.
  T* Screen() const { return _instance.Get(); }

  /// Puts the view up, or joins the show in progress; ends when the view has closed. A failure is logged and passed
  /// on.
  Engine::Task<> ShowAsync() {
    if (!IsVisible()) _showView = InternalShowAsync();
    const Engine::Task<> show = *_showView;
    try {
      co_await show;
    } catch (const Engine::Cancelled&) {
      throw;
    } catch (const std::exception& error) {
      Engine::Log::Error("{}", error.what());
      throw;
    }
  }

  /// Raised with the new view before it fills itself, so that its taps and impressions can be listened to first.
  Engine::Event<T&> Loaded;

 private:
  Engine::Task<> InternalShowAsync() {
    std::exception_ptr failure;
    try {
      if (!_instance) co_await PutUpAndWait();
    } catch (...) {
      failure = std::current_exception();
    }
    // However the show ended, its template is let go, so that the next show loads a fresh one.
    _templateProvider->Unload();
    if (failure) std::rethrow_exception(failure);
  }

  Engine::Task<> PutUpAndWait() {
    const Engine::Ref<Engine::GameObject> found = co_await _templateProvider->LoadTemplateAsync(*_fileClient, {});
    if (!found) {
      Engine::Log::Error("Could not load integrated view prefab!");
      co_return;
    }
    Engine::Log::Info("Loaded from bundle {}", _templateProvider->LoadedFromBundle() ? "True" : "False");
    const Engine::Ref<Engine::GameObject> made = Engine::Instantiate(*found);
    made->SetName(found->Name());
    const Engine::Ref<T> view = made->template GetComponentInChildren<T>();
    if (!view) {
      Engine::Log::Error("Game object {} does not have a {} on it!", made->Name(), "T");
      Engine::Destroy(*made);
      co_return;
    }
    made->MakePersistent();
    _instance = view;
    Loaded.Raise(*view);
    view->Show(*_fileClient, _tracker->Configuration());
    while (_instance) co_await Engine::NextFrame();
  }

  Services::IFileClient* _fileClient;
  Engine::Ref<TemplateProvider> _templateProvider;
  CrossPromoConfigTracker* _tracker;
  Engine::Ref<T> _instance;
  std::optional<Engine::Task<>> _showView;
};

}  // namespace CrossPromo
