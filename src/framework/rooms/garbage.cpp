#include "framework/rooms/garbage.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/core/input/clickable.h"
#include "framework/rooms/garbage_handler.h"
#include "framework/utility/scene/sorting_group_extensions.h"

namespace Framework::Core {

REGISTER_TYPE(GarbageItem, "Framework.Core.GarbageItem");
REGISTER_TYPE(GarbageData, "Framework.Core.GarbageData");

void GarbageItem::Describe(Engine::TypeBuilder<GarbageItem>& type) {
  type.Base<Engine::Behaviour>()
      .Field("garbageCounter", &GarbageItem::garbageCounter, Engine::Required)
      .Field("tapParticles", &GarbageItem::tapParticles)
      .Field("_tapSound", &GarbageItem::_tapSound)
      .Field("_audioMixerGroup", &GarbageItem::_audioMixerGroup)
      .Field("_garbageSprite", &GarbageItem::_garbageSprite, Engine::FromChildren | Engine::Required)
      .Field("_garbageItemAnimationCurve", &GarbageItem::_garbageItemAnimationCurve)
      .Field("currencyChangedAnalytics", &GarbageItem::currencyChangedAnalytics)
      .Field("_clickable", &GarbageItem::_clickable, Engine::FromSelf | Engine::Required)
      .Method("PlaySound", &GarbageItem::PlaySound)
      .Method("PlayParticle", &GarbageItem::PlayParticle)
      .Method("DestroyItem", &GarbageItem::DestroyItem);
}

void GarbageItem::OnFirstFrame() {
  _clickable->onPointerTap.Subscribe(this, &GarbageItem::HandleTap);
  if (const auto group = _clickable->GetSortingGroup()) SortingGroupExtensions::SortByYPosition(*group, GetTransform());
  OnCreated.Raise(*this);
}

void GarbageItem::HandleTap() {
  garbageCounter->SetValue(garbageCounter->Value() - 1);
  OnBeforeDestroyed.Raise(*this);
  _clickable->onPointerTap.Unsubscribe(this, &GarbageItem::HandleTap);
  if (tapParticles) {
    PlayParticle();
    PlaySound();
    Engine::Transform& sprite = _garbageSprite->GetTransform();
    Engine::Tweens::Scale(sprite, sprite.LocalScale().x * GarbageAnimationRescale, TweenAnimationDuration)
        .SetEase(_garbageItemAnimationCurve)
        .OnComplete(this, &GarbageItem::DestroyItem);
  } else {
    DestroyItem();
  }
  Engine::Service<GarbageReports>().CoinEarned.Raise(*this);
}

void GarbageItem::PlaySound() {
  if (_tapSound) _tapSound->Play(GetTransform(), _audioMixerGroup);
}

void GarbageItem::PlayParticle() {
  if (tapParticles) tapParticles->Play();
}

void GarbageItem::DestroyItem() {
  Engine::Tweens::Kill(_garbageSprite->GetTransform());
  Engine::Destroy(GetGameObject());
  Engine::Service<GarbageReports>().InterstitialWanted.Raise(*this);
}

void GarbageData::Describe(Engine::TypeBuilder<GarbageData>& type) {
  type.Base<Engine::Asset>()
      .Field("garbageCounter", &GarbageData::garbageCounter, Engine::Required)
      .Field("garbagePrefabs", &GarbageData::garbagePrefabs, Engine::Required)
      .Property(
          "GarbageLimit", [](GarbageData&) { return GarbageHandler::GarbageLimit(); },
          [](GarbageData&, int limit) { GarbageHandler::SetGarbageLimit(limit); });
}

}  // namespace Framework::Core
