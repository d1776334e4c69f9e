#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "framework/core/popups/popup_base.h"
#include "framework/localization/localized_text.h"

namespace Game {

class Actor;
class ActorDataHolder;
class ButtonFeedback;
class UnlockActor;

/// Invites the player to name each pet that hatches.
class RenameActorHandler : public Engine::Behaviour {
 public:
  static constexpr float ShowPopUpDelay = 1.8f;

  static void Describe(Engine::TypeBuilder<RenameActorHandler>& type);

  Engine::Event<> OnPopupClosed;

  /// Those that are scheduled or open.
  int PopupCount() const { return _popupCount; }

 private:
  void OnFirstFrame() override;
  void HandleUnlocked(UnlockActor& unlockActor);
  Engine::Routine ShowPopup(Engine::Ref<Actor> actor);
  void HandleClosed();

  int _popupCount = 0;
};

/// However it is closed, the pet has a name afterwards: the typed one, or else the one that is offered.
class PopupRenameActor : public Framework::Core::PopupBase {
 public:
  /// A typed name must be longer.
  static constexpr size_t MINIMUM_CHARACTERS_LIMIT = 2;
  static constexpr std::string_view PopUpName = "Actor Rename";

  static void Describe(Engine::TypeBuilder<PopupRenameActor>& type);

  /// Before its first frame.
  void SetActor(Engine::Ref<Actor> actor) { _actor = actor; }
  void SaveButtons_OnClick();
  void SaveNicknameToDataHolder();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Button> _doneButton;
  Engine::Ref<ButtonFeedback> _closeButton;
  Engine::Ref<Engine::TextField> _inputFieldText;
  Engine::Ref<Engine::Text> _placeholderText;
  Engine::Ref<Engine::Image> _actorImage;
  Engine::Ref<LanguageLocalization::Core::LocalizedRichText> localizedText;
  Engine::Ref<Engine::SoundGroup> _doneButtonOnClickSound;

  Engine::Ref<Actor> _actor;
  /// Null until a name has been stored.
  Engine::Ref<ActorDataHolder> _actorDataHolder;
};

}  // namespace Game
