/*
 * Fills a plain list with one button per cosmetic of a catalogue, where a tap puts the piece on a
 * wearer or takes it off again. The list makes each element from a template under a common parent,
 * hands it its cosmetic through Setup and keeps no reference to it. From then on the element works
 * by itself, asking the wearer at each tap whether the piece is on.
 */
#include "game/collections/cosmetics_ui_list.h"

#include "game/collections/cosmetics_behaviour.h"
#include "game/collections/cosmetics_info.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(CosmeticsUIElement, "CosmeticsUIElement");
REGISTER_TYPE(CosmeticsUIList, "CosmeticsUIList");

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char holding non-ASCII text can have.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

void CosmeticsUIElement::Describe(TypeBuilder<CosmeticsUIElement>& type) {
  type.Base<Behaviour>()
      .Field("_button", &CosmeticsUIElement::_button, Required)
      .Field("_title", &CosmeticsUIElement::_title, Required)
      .Field("_info", &CosmeticsUIElement::_info)
      .Field("_cosmeticsBehaviour", &CosmeticsUIElement::_cosmeticsBehaviour)
      .Method("Toggle", &CosmeticsUIElement::Toggle);
}

void CosmeticsUIElement::Setup(Ref<CosmeticsInfo> cosmetic) {
  _info = cosmetic;
  _title->SetText(cosmetic ? cosmetic->Name_ : "");
  // Clearing first keeps a second Setup from subscribing twice: one tap would then put the piece
  // on and take it straight off.
  _button->onClick.UnsubscribeAll(this);
  _button->onClick.Subscribe(this, &CosmeticsUIElement::Toggle);
}

void CosmeticsUIElement::Toggle() {
  if (!_cosmeticsBehaviour || !_info) return;
  if (_cosmeticsBehaviour->HasCosmetics(_info)) {
    _cosmeticsBehaviour->RemoveCosmetic(_info);
  } else {
    _cosmeticsBehaviour->AddCosmetic(_info);
  }
}

void CosmeticsUIElement::OnDestroy() {
  if (_button) _button->onClick.UnsubscribeAll(this);
}

void CosmeticsUIList::Describe(TypeBuilder<CosmeticsUIList>& type) {
  type.Base<Behaviour>()
      .Field("_asset", &CosmeticsUIList::_asset)
      .Field("_list", &CosmeticsUIList::_list, Required)
      .Field("_elementTemplate", &CosmeticsUIList::_elementTemplate, Required)
      .Field("_parent", &CosmeticsUIList::_parent, Required);
}

void CosmeticsUIList::LoadCosmetics(Ref<SkeletonData> asset, std::string_view filter) {
  if (!asset) return Log::Info("{} No skeleton data was given: no cosmetics to list.", "CosmeticsUIList");
  _asset = asset;
  std::vector<Ref<CosmeticsInfo>> cosmetics = _list->GetCosmeticsList();
  // The loop below reads through each reference, so null ones must go first.
  std::erase(cosmetics, nullptr);
  const std::string wanted = Lower(filter);
  for (const Ref<CosmeticsInfo>& cosmetic : cosmetics) {
    // Both sides are lowered, so a filter of "GO" finds a skin named "Gold".
    if (!wanted.empty() && Lower(cosmetic->SkinName).find(wanted) == std::string::npos) continue;
    const Ref<CosmeticsUIElement> element = Instantiate(*_elementTemplate, _parent.Get());
    element->GetTransform().SetLocalScale(1.0f);
    element->Setup(cosmetic);
  }
  Log::Info("Loaded {} cosmetics.", cosmetics.size());
}

}  // namespace Game
