#pragma once

#include "engine/audio/sound_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/currency/currency_ui.h"

namespace Game {

/// One coin of any currency on its way into a counter. It pays once: on arrival, or when its flight is interrupted.
class CoinToCoinsUIAnimator : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<CoinToCoinsUIAnimator>& type);
  /// With the coin's value and its currency, whether or not it paid.
  static Engine::Event<int, Framework::SavableIntValue&>& OnCoinReachedCoinsUI();

  void Init(CurrencyUI& currencyUI, const CurrencyFlight& flight);
  /// Eleven points of an arc, with both ends.
  std::vector<Engine::Vec3> GetRandomCurve(Engine::Vec3 startPoint, Engine::Vec3 endPoint) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Pay(); }
  void OnPause(bool paused) override;
  Engine::Routine Animate();
  void Arrive();
  void Pay();

  /// The least and the most that a start is moved by, on each axis.
  Engine::Vec2 _startAnimationRandomOffset{-20, 20};
  Engine::Ref<Framework::SavableIntValue> currencyReference;
  Engine::Ref<Engine::Sortable> _sortingGroup;
  Engine::Ref<Engine::Image> _coinImage;
  Engine::Ref<Engine::Text> _plusCoinsText;
  Engine::Ref<Engine::GameObject> _plusCoinsObject;
  Engine::Ref<Engine::SoundGroup> _coinArriveToCoinsUISound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;

  CurrencyFlight _flight{.addRewardToCurrency = false};
  Engine::Ref<CurrencyUI> _targetUI;
  /// The currency that holds a promised value until the coin arrives.
  Engine::Ref<Framework::SavableIntValue> _promisedTo;
  Engine::Vec3 _initialScale{1};
  Engine::RoutineHandle _routine;
  bool _isAnimating = false;
};

}  // namespace Game
