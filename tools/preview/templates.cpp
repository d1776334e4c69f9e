/*
 * Photographs one template or popup in the running game: the view is set, the subject appears, the
 * game steps for the requested wait, and then the picture is saved. Templates outside the UI are
 * framed again after the wait.
 */
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/popup.h"
#include "studio.h"
#include "subjects.h"

namespace Preview {
namespace {

using namespace Engine;

constexpr float GameViewHeight = 7.68f, SmallestView = 4;

Vec2Int PixelsOf(const Arguments& arguments) {
  return arguments.size.value_or(Runtime::Current().Options().screenSize);
}

void AimLikeTheGame(const Arguments& arguments) { Aim({0, 0, 0, GameViewHeight}, PixelsOf(arguments)); }

void Wait(float seconds) {
  // Rounds up, so a wait shorter than a frame still steps once; zero steps none.
  for (int frame = 0; frame < CeilToInt(seconds * Time::FramesPerSecond); ++frame) Runtime::Current().Step();
}

}  // namespace

void ShootTemplate(const Arguments& arguments) {
  const Ref<GameObject> original = Content::LoadTemplate(arguments.subject);
  if (!original) throw std::runtime_error(fmt::format("there is no template '{}'", arguments.subject));

  AimLikeTheGame(arguments);
  const bool isUi = original->GetComponent<RectTransform>();
  Transform* parent = nullptr;
  if (isUi && !original->GetComponent<Canvas>())
    parent = &GameObject::Create("Canvas")->AddComponent<Canvas>()->GetTransform();
  const Ref<GameObject> object = Instantiate(*original, parent);
  object->SetActive(true);
  const Ref<ParticleSystem> effect = object->GetComponent<ParticleSystem>();
  if (effect) effect->Play();
  // Particles have no bounds to frame.
  const float smallest = effect ? GameViewHeight : SmallestView;
  // Starts as a point, read before the wait, so the view still has a centre when no renderer is
  // enabled.
  Bounds bounds{object->GetTransform().Position()};
  Wait(arguments.wait);

  if (!isUi) {
    // Searches the scenes, not just the object's own renderers.
    for (const Renderer* renderer : Scenes::FindComponents<Renderer>()) {
      if (renderer->Enabled()) bounds.Encapsulate(renderer->WorldBounds());
    }
    // The minimum applies per axis: without particles, bounds of 10 by 2 grow to 11 by 4, a reach
    // of 5.5 by 2.
    const Vec2 reach = glm::max(Vec2(bounds.size) * 1.1f, smallest) / 2.0f;
    Aim(Rect::FromMinMax(Vec2(bounds.center) - reach, Vec2(bounds.center) + reach), PixelsOf(arguments));
  }
  Shoot(arguments.output);
}

void ShootPopup(const Arguments& arguments) {
  AimLikeTheGame(arguments);
  if (!Service<Popups>().Show(arguments.subject)) throw std::runtime_error("there is nothing to show");
  Wait(arguments.wait);
  Shoot(arguments.output);
}

}  // namespace Preview
