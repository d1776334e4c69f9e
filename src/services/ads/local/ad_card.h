#pragma once

#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "framework/core/popups/back_button_handler.h"

namespace Ads::Local {

/// The friendly card that plays in place of a full-screen ad. It takes all touches, and back skips it.
class AdCard : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  static void Describe(Engine::TypeBuilder<AdCard>& type);

  /// Whether it ran to its end. The card then leaves by itself.
  Engine::Task<bool> Play(float seconds);

  bool HandlesBack() const override { return true; }
  void HandleBackButton() override { _skipped = true; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Engine::Ref<Engine::View> _view;
  /// Fills as the time passes.
  Engine::Ref<Engine::Image> _progress;
  bool _skipped = false;
};

}  // namespace Ads::Local
