#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointers.h"

namespace Engine {
class Outline;
}  // namespace Engine

namespace Game {

class UIShine;

/// A place on a page for one sticker.
class StickerSocket : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  static constexpr float FadeDuration = 1, FadeEndValue = 0.15f;

  static void Describe(Engine::TypeBuilder<StickerSocket>& type);

  Engine::Event<> OnFound;
  int StickerID = 0;
  bool IsFound = false;

  void SetStickerSocketToFound();
  /// The stars a sticker stuck here sends to the counter.
  void StartFuelAnimation();
  void StartImageFadeLoop();
  void StopImageFadeLoop();
  void OnPointerClick(Engine::PointerEvent& event) override;

 private:
  void OnDestroy() override { StopImageFadeLoop(); }

  Engine::Ref<Engine::Image> image;
  Engine::Ref<UIShine> shine;
  /// Drawn round the place while it blinks.
  Engine::Ref<Engine::Outline> outline;
  /// In stars.
  int _stickerPrice = 4000;
};

}  // namespace Game
