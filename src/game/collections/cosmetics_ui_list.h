#pragma once

#include "engine/animation/skeleton_data.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace Game {

class CosmeticsBehaviour;
class CosmeticsInfo;
class CosmeticsInfoList;

/// One cosmetic of a plain list, by name: its button puts it on the wearer, or takes it off again.
class CosmeticsUIElement : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<CosmeticsUIElement>& type);

  void Setup(Engine::Ref<CosmeticsInfo> cosmetic);
  void Toggle();

 private:
  void OnDestroy() override;

  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Text> _title;
  Engine::Ref<CosmeticsInfo> _info;
  /// Nothing gives one by itself; without it the button does nothing.
  Engine::Ref<CosmeticsBehaviour> _cosmeticsBehaviour;
};

/// Every cosmetic of a catalogue, listed by name, for a skeleton's clothes.
class CosmeticsUIList : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<CosmeticsUIList>& type);

  /// Only those whose skin's name holds `filter`, whatever the case; all for an empty one. Elements made before stay.
  void LoadCosmetics(Engine::Ref<Engine::SkeletonData> asset, std::string_view filter);
  void LoadCosmetics(std::string_view filter) { LoadCosmetics(_asset, filter); }

 private:
  void OnFirstFrame() override { LoadCosmetics(_asset, ""); }

  Engine::Ref<Engine::SkeletonData> _asset;
  Engine::Ref<CosmeticsInfoList> _list;
  Engine::Ref<CosmeticsUIElement> _elementTemplate;
  Engine::Ref<Engine::Transform> _parent;
};

}  // namespace Game
