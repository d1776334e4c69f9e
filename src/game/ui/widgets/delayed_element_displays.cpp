/*
 * Reveals a list of graphics in sequence each time its object is enabled. OnEnable stops what is
 * left of an earlier run, puts the graphics back to their starting look and starts RevealAll,
 * which waits between elements while their tweens run on their own. The tweens are kept in a list
 * so that Stop can end them.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

namespace Game {

using namespace Engine;

/// Pops a panel's graphics in, one after another, whenever the panel is enabled.
class DelayedElementDisplays : public Behaviour {
 public:
  struct Element {
    static void Describe(TypeBuilder<Element>& type) {
      type.Field("Graphic", &Element::Graphic)
          .Field("_scaleDuration", &Element::_scaleDuration)
          .Field("_scaleOriginal", &Element::_scaleOriginal)
          .Field("_fadeDuration", &Element::_fadeDuration)
          .Field("_fadeOriginal", &Element::_fadeOriginal);
    }

    // A duration of zero or less turns that effect off, both in Reset and in Reveal.
    bool Scales() const { return _scaleDuration > 0; }
    bool Fades() const { return _fadeDuration > 0; }

    Ref<Engine::Graphic> Graphic;
    float _scaleDuration = 0.4f, _scaleOriginal = 0.4f;
    float _fadeDuration = 0.2f, _fadeOriginal = 0;
  };

  static void Describe(TypeBuilder<DelayedElementDisplays>& type) {
    type.Base<Behaviour>()
        .Field("_startInactive", &DelayedElementDisplays::_startInactive)
        .Field("_delay", &DelayedElementDisplays::_delay)
        .Field("_intervals", &DelayedElementDisplays::_intervals)
        .Field("_durationMultiplier", &DelayedElementDisplays::_durationMultiplier)
        .Field("_scaleOvershoot", &DelayedElementDisplays::_scaleOvershoot)
        .Field("_elements", &DelayedElementDisplays::_elements);
  }

 private:
  void OnEnable() override {
    Stop();
    for (const Element& element : _elements) {
      if (element.Graphic) Reset(element);
    }
    StartRoutine(RevealAll());
  }

  void OnDestroy() override { Stop(); }

  void Stop() {
    StopAllRoutines();
    // The list is emptied as it is read, so a second Stop finds nothing to kill.
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
  }

  void Reset(const Element& element) const {
    Graphic& graphic = *element.Graphic;
    // An element with neither effect stays active from the start, as it has no entrance to wait
    // for.
    if (_startInactive) graphic.GetGameObject().SetActive(!element.Scales() && !element.Fades());
    if (element.Scales()) graphic.GetTransform().SetLocalScale(element._scaleOriginal);
    if (element.Fades()) graphic.SetAlpha(element._fadeOriginal);
  }

  Routine RevealAll() {
    co_await Seconds(_delay);
    for (const Element& element : _elements) {
      if (!element.Graphic) continue;
      Reveal(element);
      // With the defaults, the elements start at 0.5 s, 0.9 s and 1.3 s: the delay, then the
      // longer of 0.4 and 0.2 each time. A multiplier of 2 makes the scaling last 0.8 s, so
      // neighbours overlap. Elements without a graphic take no time.
      co_await Seconds(std::max(element._scaleDuration, element._fadeDuration) + _intervals);
    }
  }

  void Reveal(const Element& element) {
    Graphic& graphic = *element.Graphic;
    graphic.GetGameObject().SetActive(true);
    if (element.Scales()) {
      // The scale ends at 1 whatever the graphic had before, so graphics need a resting scale of
      // 1.
      _tweens.push_back(Tweens::Scale(graphic.GetTransform(), 1.0f, element._scaleDuration * _durationMultiplier)
                            .SetEase(Ease::OutBack, {.strength = _scaleOvershoot}));
    }
    if (element.Fades()) _tweens.push_back(Tweens::Fade(graphic, 1, element._fadeDuration * _durationMultiplier));
  }

  bool _startInactive = true;
  float _delay = 0.5f, _intervals = 0;
  /// Stretches the tweens, but not the waits between elements.
  float _durationMultiplier = 1;
  // How far the scale swings past 1 before settling.
  float _scaleOvershoot = 3;
  std::vector<Element> _elements;
  std::vector<Tween> _tweens;
};

REGISTER_TYPE(DelayedElementDisplays, "DelayedElementDisplays");

}  // namespace Game
