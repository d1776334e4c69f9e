/*
 * Runs the title screen's intro and its two hatchable eggs. On the first showing, the first frame,
 * a delayed call or a banner leads to StartPlayingAnimations, which runs the splash and sky if the
 * long intro is on, and PlayVostrelAnimations then brings in the characters and buttons. OnDisable
 * stops the routines by name and clears `_first`, so later showings go straight to the idle
 * animations. Each egg counts its own taps and gives way to its pet in Hatch. A small second type
 * switches a jumping actor's animation.
 */
#include "game/ui/view_main_screen_animations.h"

#include "crosspromo/system.h"
#include "engine/platform/device.h"
#include "engine/tween/tweens.h"
#include "game/ui/crosspromo_handler.h"
#include "game/ui/music_handler.h"
#include "game/ui/ui_buttons_handler.h"

namespace Game {

using namespace Engine;
using Title = ViewMainScreenAnimations;

REGISTER_TYPE(Title, "ViewMainScreenAnimations");
REGISTER_TYPE(ViewMainScreenJumpingActorAnimation, "ViewMainScreenJumpingActorAnimation");

namespace {

// The names under which the routines are started and by which StopSkeletons stops them. Both sides
// must use the same name, or the stop would miss its routine.
constexpr std::string_view SplashSequence = "PlaySplashScreenAndGenericSkyAnimations";
constexpr std::string_view FirstSequenceName = "FirstSequence";
constexpr std::string_view ForcedStartName = "DelayedForcedStart";

}  // namespace

void Title::SkeletonStruct::Describe(TypeBuilder<SkeletonStruct>& type) {
  type.Field("Skeleton", &SkeletonStruct::Skeleton, Required)
      .Field("AnimationIntro", &SkeletonStruct::AnimationIntro)
      .Field("AnimationIdle", &SkeletonStruct::AnimationIdle);
}

// A skeleton without a parent is shown and hidden through its own object.
GameObject& Title::SkeletonStruct::Shown() const {
  const Ref<Transform> parent = Skeleton->Owner().GetTransform().Parent();
  return parent ? parent->GetGameObject() : Skeleton->Owner().GetGameObject();
}

void Title::EggAdultSkins::Describe(TypeBuilder<EggAdultSkins>& type) {
  type.Field("EggSkin", &EggAdultSkins::EggSkin, Required).Field("AdultSkin", &EggAdultSkins::AdultSkin, Required);
}

// `evolved`, `taps` and `hatching` are not registered here: they are run state and begin at their
// defaults with each new view.
void Title::Egg::Describe(TypeBuilder<Egg>& type) {
  type.Field("egg", &Egg::egg)
      .Field("adult", &Egg::adult)
      .Field("button", &Egg::button, Required)
      .Field("particles", &Egg::particles);
}

// The registered names `_leftEgg` and `_rightEgg` differ from the members `_left` and `_right`
// they fill. The animators and sounds are optional, and the code that uses them tests for null
// first.
void Title::Describe(TypeBuilder<Title>& type) {
  type.Base<Behaviour>()
      .Field("_adultStartScale", &Title::_adultStartScale)
      .Field("_adultEndScale", &Title::_adultEndScale)
      .Field("_doEggs", &Title::_doEggs)
      .Field("_doLongAnimation", &Title::_doLongAnimation)
      .Field("_genericSkyAnimation", &Title::_genericSkyAnimation, Required)
      .Field("_characters", &Title::_characters, Required)
      .Field("_leftEgg", &Title::_left)
      .Field("_rightEgg", &Title::_right)
      .Field("_container", &Title::_container, Required)
      .Field("_startButton", &Title::_startButton, Required)
      .Field("_optionsButton", &Title::_optionsButton, Required)
      .Field("_horseAnimator", &Title::_horseAnimator)
      .Field("_startButtonAnimator", &Title::_startButtonAnimator)
      .Field("_optionsButtonAnimator", &Title::_optionsButtonAnimator)
      .Field("_adultJumpAnimationCurve", &Title::_adultJumpAnimationCurve)
      .Field("_adultScaleAnimationCurve", &Title::_adultScaleAnimationCurve)
      .Field("EggAdultSkinPossibilities", &Title::EggAdultSkinPossibilities)
      .Field("VostrelAnimationsDelay", &Title::VostrelAnimationsDelay)
      .Field("SplashScreen", &Title::SplashScreen, Required)
      .Field("SplashScreenFadeDuration", &Title::SplashScreenFadeDuration)
      .Field("SplashScreenDelay", &Title::SplashScreenDelay)
      .Field("HollekSound", &Title::HollekSound)
      .Field("_eggCrackSound", &Title::_eggCrackSound)
      .Field("_levelUpSound", &Title::_levelUpSound)
      .Field("AudioMixerGroup", &Title::AudioMixerGroup)
      .Field("ClickedStartFirstTime", &Title::ClickedStartFirstTime, Required)
      .Method("StartPlayingAnimations", &Title::StartPlayingAnimations)
      .Method("PlayVostrelAnimations", &Title::PlayVostrelAnimations)
      .Method("UnmuteMusic", &Title::UnmuteMusic)
      .Method("LeftEggButton_OnClick", &Title::LeftEggButton_OnClick)
      .Method("RightEggButton_OnClick", &Title::RightEggButton_OnClick)
      .Property("LeftEggTaps", &Title::LeftEggTaps)
      .Property("RightEggTaps", &Title::RightEggTaps)
      .Property("LeftEggHatched", &Title::LeftEggHatched)
      .Property("RightEggHatched", &Title::RightEggHatched)
      .Property("LeftEggSkin", [](Title& self) { return self._left.egg.Skeleton->SkinName(); })
      .Property("RightEggSkin", [](Title& self) { return self._right.egg.Skeleton->SkinName(); })
      .Property("LeftAdultSkin", [](Title& self) { return self._left.adult.Skeleton->SkinName(); });
}

// Puts the screen in its state before the intro: splash on, container and buttons off. They come
// back in two steps, the container in PlayVostrelAnimations and the buttons at the end of
// FirstSequence.
void Title::OnCreate() {
  if (ClickedStartFirstTime->Value()) _doLongAnimation = true;
  auto& promotions = CrossPromo::CrossPromoSystem::Instance();
  if (CrosspromoHandler::ShowCornerCrossPromo) {
    promotions.CornerBannerSystem().Display.Subscribe(this, &Title::CrossPromoCornerShown);
  }
  if (auto* horizontal = promotions.HorizontalBannerSystem(); horizontal && CrosspromoHandler::ShowBottomCrossPromo) {
    horizontal->Display.Subscribe(this, &Title::CrossPromoHorizontalShown);
  }
  if (_doEggs) {
    SetRandomSkins();
  } else {
    for (Egg* egg : {&_left, &_right}) {
      egg->egg.Shown().SetActive(false);
      egg->button->GetGameObject().SetActive(false);
    }
  }
  if (_first) {
    for (const auto& object : {_container, _startButton, _optionsButton}) object->SetActive(false);
  }
  SplashScreen->GetGameObject().SetActive(true);
}

void Title::OnFirstFrame() {
  if (_doLongAnimation) {
    _genericSkyAnimation->DoSetup();
    if (const auto music = MusicHandler::Instance()) music->Mute(false);
    // Remembered so that OnDisable can bring the music back if the view is left before UnmuteMusic
    // has run.
    _mutedMusic = true;
  }
  // With a network a banner may come up first; the pets then come with it, or at the latest after the delay.
  if (Service<Device>().IsReachable()) {
    CallLater("StartPlayingAnimations", START_PLAYING_ANIMATIONS_DELAY, &Title::StartPlayingAnimations);
  } else {
    StartPlayingAnimations();
  }
}

// Matters only during the first showing, and only when the banner appears, not when it goes away.
// It may come after the animations have begun, since StartPlayingAnimations ignores repeated
// calls.
void Title::CrossPromoCornerShown(bool shown) {
  if (_first && shown) StartPlayingAnimations();
}

void Title::CrossPromoHorizontalShown(bool shown) {
  if (_first && shown) StartPlayingAnimations();
}

// Several triggers lead here: the offline first frame, the delayed call, either banner and a later
// enabling. The first to arrive cancels the pending call and sets the flag, and the rest return
// early until OnDisable clears it.
void Title::StartPlayingAnimations() {
  CancelCalls("StartPlayingAnimations");
  if (_startedPlayingAnimations) return;
  _startedPlayingAnimations = true;
  if (!_first) return StartSkeletons();
  if (_doLongAnimation) {
    StartRoutine(PlaySplashScreenAndGenericSkyAnimations(), SplashSequence);
    return;
  }
  // If start has never been pressed, the splash stays up here. DelayedForcedStart then starts the
  // game after 1 s and fades the splash 0.2 s later.
  if (ClickedStartFirstTime->Value()) SplashScreen->GetGameObject().SetActive(false);
  PlayVostrelAnimations();
}

// Only the opening wait belongs to this routine. It ends once the sky animation is playing, and
// that animation's two events schedule the rest: the music after the content starts to move, the
// characters after the animation has finished.
Routine Title::PlaySplashScreenAndGenericSkyAnimations() {
  co_await Seconds(SplashScreenDelay);
  FadeSplashOut();
  PlaySound(HollekSound);
  _genericSkyAnimation->PlayAnimation();
  // The handler has to remove its own subscription, which exists only once Subscribe has returned.
  // The shared holder can be captured while still empty, is filled by the assignment, and outlives
  // this routine.
  auto moving = std::make_shared<Subscription>();
  *moving = _genericSkyAnimation->OnStartedMovingMoveableContent.Subscribe(this, [this, moving] {
    _genericSkyAnimation->OnStartedMovingMoveableContent.Unsubscribe(*moving);
    CancelCalls("UnmuteMusic");
    CallLater("UnmuteMusic", UNMUTE_MUSIC_DELAY, &Title::UnmuteMusic);
  });
  auto finished = std::make_shared<Subscription>();
  *finished = _genericSkyAnimation->OnAnimationFinishedPlaying.Subscribe(this, [this, finished] {
    _genericSkyAnimation->OnAnimationFinishedPlaying.Unsubscribe(*finished);
    CancelCalls("PlayVostrelAnimations");
    CallLater("PlayVostrelAnimations", VostrelAnimationsDelay, &Title::PlayVostrelAnimations);
  });
}

void Title::UnmuteMusic() {
  // Cleared even when there is no music handler, so OnDisable does not repeat the call.
  _mutedMusic = false;
  if (const auto music = MusicHandler::Instance()) music->Unmute(true, MUSIC_VOLUME_FADE_DURATION);
}

void Title::FadeSplashOut() {
  // Both the long intro and the forced start can ask for the fade. Ending the earlier tween keeps
  // two of them from working on the same picture.
  Tweens::Kill(SplashScreen);
  Tweens::Fade(*SplashScreen, 0, SplashScreenFadeDuration).OnComplete(this, [this] {
    SplashScreen->GetGameObject().SetActive(false);
  });
}

// The container goes active before the characters start, as it was switched off in OnCreate. The
// forced start is timed from this moment and runs alongside the entrance.
void Title::PlayVostrelAnimations() {
  _container->SetActive(true);
  if (_horseAnimator) _horseAnimator->SetBool(std::string(HORSE_FIRST_BOOL), _first);
  StartSkeletons();
  StartRoutine(DelayedForcedStart(), ForcedStartName);
}

void Title::StartSkeletons() {
  if (_first) {
    StartRoutine(FirstSequence(), FirstSequenceName);
    return;
  }
  // Later showings have no entrance: the characters appear together, already looping their idle
  // animation.
  for (SkeletonStruct& character : _characters) {
    character.Shown().SetActive(true);
    SetAnimationState(character, 0, character.AnimationIdle.name, true, 1);
  }
}

// Hides the characters, then shows them one by one, each with its intro and the looping idle
// queued behind it. With six characters and 0.15 s between them, the last appears after 0.75 s and
// the buttons after 0.9 s, just ahead of the 1 s forced start.
Routine Title::FirstSequence() {
  for (const SkeletonStruct& character : _characters) character.Shown().SetActive(false);
  for (SkeletonStruct& character : _characters) {
    character.Shown().SetActive(true);
    SetAnimationState(character, 0, character.AnimationIntro.name, false, 1);
    character.Skeleton->Queue(0, character.AnimationIdle, true);
    co_await Seconds(CharacterInterval);
  }
  for (const auto& button : {_startButton, _optionsButton}) button->SetActive(true);
  for (const auto& animator : {_startButtonAnimator, _optionsButtonAnimator}) {
    if (animator) animator->SetTrigger(std::string(BUTTONS_FIRST_TRIGGER));
  }
}

// The saved value is read after the wait, so a change made during that second still counts.
Routine Title::DelayedForcedStart() {
  co_await Seconds(1);
  if (ClickedStartFirstTime->Value()) co_return;
  // Nobody has ever pressed start: the game goes on by itself.
  if (const auto buttons = UIButtonsHandler::Instance()) buttons->StartGame();
  co_await Seconds(0.2f);
  FadeSplashOut();
}

// Stops what may be halfway through when the view is disabled. An egg with fewer than four taps is
// not hatching and keeps its count. One stopped after it evolved stays hatched, and OnEnable
// starts the pet's idle that the routine did not reach.
void Title::StopSkeletons() {
  for (const std::string_view name : {SplashSequence, FirstSequenceName, ForcedStartName}) StopRoutines(name);
  for (Egg* egg : {&_left, &_right}) {
    if (!egg->hatching) continue;
    StopRoutines(egg == &_left ? "LeftHatch" : "RightHatch");
    egg->hatching = false;
    // The hatch never finished, and taps would now do nothing for the rest of the run: the egg starts over.
    if (!egg->evolved) egg->taps = 0;
  }
}

// Gives the two eggs different skin pairs where there are at least two to choose from. An empty
// list leaves the skins as they are.
void Title::SetRandomSkins() {
  const int count = static_cast<int>(EggAdultSkinPossibilities.size());
  if (count == 0) return;
  // A copy of the game's generator: the same seed gives the same eggs, and the title, however often it is made,
  // leaves the game's own chances as they were.
  RandomGenerator chance = Random::Generator();
  const int a = chance.Range(0, count);
  // The right egg draws again until it differs: with three pairs, a left 1 and right draws of 1
  // and then 2 give pairs 1 and 2. With a single pair the loop must not run, since it could never
  // end, and both eggs share it.
  int b = a;
  while (count > 1 && b == a) b = chance.Range(0, count);
  for (auto [egg, pair] : {std::pair{&_left, a}, std::pair{&_right, b}}) {
    egg->egg.Skeleton->SetSkin(EggAdultSkinPossibilities[pair].EggSkin);
    egg->adult.Skeleton->SetSkin(EggAdultSkinPossibilities[pair].AdultSkin);
  }
}

// Unsubscribes first even when asked to listen, so repeated calls leave one subscription and a tap
// is not counted twice.
void Title::Listen(Egg& egg, bool listen) {
  auto& click = egg.button->onClick;
  const auto handler = &egg == &_left ? &Title::LeftEggButton_OnClick : &Title::RightEggButton_OnClick;
  click.Unsubscribe(this, handler);
  if (listen) click.Subscribe(this, handler);
}

// Taps one to three each play a sound, particles and a crack. The fourth plays the sound, stops
// listening and starts the hatch, whose particles come later, when the egg disappears.
void Title::TapEgg(Egg& egg) {
  if (egg.evolved) return;
  ++egg.taps;
  PlaySound(_eggCrackSound);
  if (egg.taps == RequiredTaps) {
    Listen(egg, false);
    egg.hatching = true;
    StartRoutine(Hatch(egg), &egg == &_left ? "LeftHatch" : "RightHatch");
    return;
  }
  // The button no longer reports here after the fourth tap, but the click methods are public and
  // registered, so a direct call can still push the count higher.
  if (egg.taps > RequiredTaps) return;
  if (egg.particles) egg.particles->Play();
  PlayHatchCrackAnimation(egg.taps, egg.egg);
}

void Title::PlayHatchCrackAnimation(int taps, SkeletonStruct& entry) {
  // Indexed by taps minus one: tap 1 plays the entry on track 2, tap 2 the one on track 11. With a
  // track each, a new crack does not replace the one before, and track 0 stays with the egg's main
  // animation.
  static constexpr std::pair<int, const char*> Cracks[] = {{2, "EGG CRACK1"}, {11, "EGG CRACK2"}, {12, "EGG CRACK3"}};
  if (taps < 1 || taps > 3) return;
  const auto [track, name] = Cracks[taps - 1];
  SetAnimationState(entry, track, name, false, 1);
}

// Returns null when the skeleton gives no track, so a caller that uses the result has to test it.
TrackEntryPtr Title::SetAnimationState(SkeletonStruct& entry, int trackIndex, const std::string& name, bool loop,
                                       float timeScale) {
  TrackEntryPtr track = entry.Skeleton->Play(trackIndex, name, loop);
  if (track) track->timeScale = timeScale;
  return track;
}

// Holds the egg by reference across its waits, which works because both eggs are members of the
// view. The tracks are cleared first so that the cracks do not carry on over the hatching
// animation.
Routine Title::Hatch(Egg& egg) {
  egg.egg.Skeleton->GetTracks().Clear();
  SetAnimationState(egg.egg, 0, egg.egg.AnimationIntro.name, false, 1);
  // The wait equals the animation's own length, which fits only because it was started at time
  // scale 1.
  co_await Seconds(egg.egg.Skeleton->Duration(egg.egg.AnimationIntro));

  if (egg.particles) egg.particles->Play();
  egg.egg.Shown().SetActive(false);
  GameObject& adult = egg.adult.Skeleton->Owner().GetGameObject();
  adult.SetActive(true);
  Transform& transform = adult.GetTransform();
  // The pet may still have a tween on it, so that is ended before the jump and the scaling begin.
  // Both last 1 s, and the idle animation starts halfway through.
  Tweens::Kill(transform);
  Tweens::MoveY(transform, ADULT_JUMP_Y_OFFSET, 1).SetEase(_adultJumpAnimationCurve);
  transform.SetLocalScale(_adultStartScale);
  Tweens::Scale(transform, _adultEndScale, 1).SetEase(_adultScaleAnimationCurve);
  // Set before the last wait: if the view is disabled during that half second, StopSkeletons keeps
  // the pet instead of resetting the taps.
  if (_doEggs) egg.evolved = true;
  PlaySound(_levelUpSound);
  co_await Seconds(0.5f);

  SetAnimationState(egg.adult, 0, egg.adult.AnimationIdle.name, true, 1);
  egg.hatching = false;
}

void Title::PlaySound(const Ref<SoundGroup>& sound) const {
  if (sound) sound->Play(GetTransform(), AudioMixerGroup);
}

// Egg buttons are connected here and disconnected in OnDisable, so an egg that was reset there can
// be tapped again. During the first showing the intro is left to OnFirstFrame and the banners.
void Title::OnEnable() {
  if (_doEggs) {
    for (Egg* egg : {&_left, &_right}) {
      if (egg->evolved) {
        SetAnimationState(egg->adult, 0, egg->adult.AnimationIdle.name, true, 1);
      } else {
        Listen(*egg, true);
      }
    }
  }
  if (!_first) StartPlayingAnimations();
}

void Title::OnDisable() {
  if (_doEggs) {
    for (Egg* egg : {&_left, &_right}) {
      Listen(*egg, false);
      if (egg->evolved) continue;
      // An unhatched egg drops its cracks and any hatching animation and returns to idle on track
      // 0.
      egg->egg.Skeleton->GetTracks().Clear();
      SetAnimationState(egg->egg, 0, egg->egg.AnimationIdle.name, true, 1);
    }
  }
  StopSkeletons();
  // Left before its intro brought the music back, the title would leave the game silent.
  if (_mutedMusic) {
    // The pending call is dropped because the music is brought back right here; otherwise it would
    // be unmuted a second time.
    CancelCalls("UnmuteMusic");
    UnmuteMusic();
  }
  // Both flags change together: the first makes the next enabling skip the intro, and the second
  // lets StartPlayingAnimations through again.
  _first = false;
  _startedPlayingAnimations = false;
  CancelCalls("StartPlayingAnimations");
}

void Title::OnDestroy() {
  // The banners' subscriptions end with this view.
  CancelCalls("StartPlayingAnimations");
  // The fade's completion reaches back into this view, so the tween must not outlive it.
  if (SplashScreen) Tweens::Kill(SplashScreen);
}

// An animation left unset makes its method do nothing, and the skeleton keeps playing what it had.
void ViewMainScreenJumpingActorAnimation::Describe(TypeBuilder<ViewMainScreenJumpingActorAnimation>& type) {
  type.Base<Behaviour>()
      .Field("_skeletonAnimation", &ViewMainScreenJumpingActorAnimation::_skeletonAnimation, FromSelf | Required)
      .Field("_goingUpAnimation", &ViewMainScreenJumpingActorAnimation::_goingUpAnimation)
      .Field("_goingDownAnimation", &ViewMainScreenJumpingActorAnimation::_goingDownAnimation)
      .Method("SetGoingUpAnimation", &ViewMainScreenJumpingActorAnimation::SetGoingUpAnimation)
      .Method("SetGoingDownAnimation", &ViewMainScreenJumpingActorAnimation::SetGoingDownAnimation);
}

}  // namespace Game
