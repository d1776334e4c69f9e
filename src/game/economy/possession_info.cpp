/*
 * Defines what can be owned and carries out its purchase and display, while the amounts held stay
 * with the possessions manager. A purchase passes its checks, takes the price from a currency
 * value, adds to the held amount under the item's ID, writes the game data and then raises two
 * events, the item's own and one shared by all items. The list type looks definitions up by ID or
 * by class name. Both asset types also check their content for settings that the lookups or
 * purchases can't work with.
 */
#include "game/economy/possession_info.h"

#include "engine/ui/image.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/economy/possessions_manager.h"

namespace Game {

namespace {

// Kept as a service rather than in an item, so a listener subscribes once and learns from the
// argument which item was acquired.
struct PossessionEvents {
  Engine::Event<PossessionInfo&> acquired;
};

// The characters are taken as unsigned because std::tolower is undefined for negative values other
// than EOF. Texts of different lengths are never equal.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

REGISTER_TYPE(PossessionInfo, "PossessionInfo");
REGISTER_ENUM(PossessionInfo::PurchaseResult, "PossessionInfo+PurchaseResult", Success, CannotAfford, Locked,
              UnlockWithAd);
REGISTER_TYPE(PossessionInfos, "PossessionInfos");

void PossessionInfo::Describe(Engine::TypeBuilder<PossessionInfo>& type) {
  type.Base<Engine::Asset>()
      .Field("ID", &PossessionInfo::ID)
      .Field("Name", &PossessionInfo::Name_)
      .Field("Sprite", &PossessionInfo::Sprite)
      .Field("Template", &PossessionInfo::Template)
      .Field("Currency", &PossessionInfo::Currency)
      .Field("Price", &PossessionInfo::Price)
      .Field("QuantityPerPrice", &PossessionInfo::QuantityPerPrice)
      .Field("Lockable", &PossessionInfo::Lockable)
      .Field("unlockFromAlbum", &PossessionInfo::unlockFromAlbum)
      .Field("defaultCount", &PossessionInfo::defaultCount)
      .Field("UnlockableFromBuddyPass", &PossessionInfo::UnlockableFromBuddyPass)
      .Field("ExpirationTimeInHours", &PossessionInfo::ExpirationTimeInHours)
      .Property("Amount", &PossessionInfo::Amount)
      .Method("TryToBuy", &PossessionInfo::TryToBuy);
}

Engine::Event<PossessionInfo&>& PossessionInfo::OnAcquiredAnyPossession() {
  return Engine::Service<PossessionEvents>().acquired;
}

Engine::Ref<PossessionsManager> PossessionInfo::PossessionManager() const {
  return Framework::Core::Managers::FindManager<PossessionsManager>();
}

int PossessionInfo::Amount() const { return PossessionManager()->GetPossessionAmount(ID); }

// The refusals are tested in a fixed order, so an item that is both too dear and locked answers
// CannotAfford. Price is taken once whatever the quantity: with Price 50 and quantity 3, 50 is
// charged and 3 are added. A refusal changes nothing and raises no event.
PossessionInfo::PurchaseResult PossessionInfo::TryToBuy(int quantity, bool forcePurchase) {
  // Found first, so that nothing is charged if there is none.
  PossessionsManager& possessions = *PossessionManager();
  {
    // The coins are in the values and what they buy in the game data: the game data goes to the disk first, so that a
    // kill between the two writes can't leave the price paid and nothing got for it.
    const Framework::ValuesSavedLast gainsFirst;
    if (!forcePurchase) {
      // Without a currency only a positive price is refused here, so an item unlocked by an ad can
      // go on to the checks below.
      if (Currency ? Currency->Value() < Price : Price > 0) return PurchaseResult::CannotAfford;
      if (Lockable && Lockable->Value()) return PurchaseResult::Locked;
      if (UnlockWithAd() && !WatchedAdToUnlock) return PurchaseResult::UnlockWithAd;
      // Currency can't be null here, since a positive price without one was refused above.
      if (Price > 0) Currency->SetValue(Currency->Value() - Price);
    }
    possessions.ModifyPossessionAmount(ID, quantity);
    possessions.SavePossessions();
  }
  // Raised after the block has ended, so listeners already find the price taken and the new amount
  // held.
  OnAcquired.Raise();
  OnAcquiredAnyPossession().Raise(*this);
  return PurchaseResult::Success;
}

// Without a sprite the item's own Template is copied, so it must be set then. The old children are
// destroyed before the new image is added, which keeps it out of that loop.
Engine::Ref<Engine::Transform> PossessionInfo::InstantiatePossession(Engine::Transform& parent,
                                                                     bool clearTransform) const {
  if (clearTransform) {
    for (Engine::Transform* child : parent.Children()) Engine::Destroy(child->GetGameObject());
  }
  const Engine::Ref<Engine::Image> image =
      Engine::Instantiate(*(HasSprite() ? PossessionManager()->Infos->DefaultTemplate : Template), &parent);
  if (HasSprite()) image->SetPicture(Sprite);
  // Must follow SetPicture, because the pivot is read from the picture the image now has.
  SetImagePivotAndPosition(*image);
  return image->GetTransform();
}

void PossessionInfo::SetImagePivotAndPosition(Engine::Image& image) {
  if (image.GetPicture()) image.GetRectTransform().SetPivot(image.GetPicture()->Pivot());
  image.GetTransform().SetLocalPosition(Engine::Vec3(0));
}

// The larger inner share decides, so the inner part fills the box one way and doesn't overflow the
// other. A 100 by 100 picture with borders of 10 left and right and 20 above and below has shares
// 0.8 and 0.6, giving 1 / 0.8 = 1.25: the inner part grows from 80 by 60 to 100 by 75.
float PossessionInfo::FitFactor(const Engine::Picture& picture) {
  const Engine::Vec4 borders = picture.Slice();
  const Engine::Vec2 inner =
      (picture.Size() - Engine::Vec2(borders.x + borders.z, borders.y + borders.w)) / picture.Size();
  return 1 / std::max(inner.x, inner.y);
}

void PossessionInfo::Check(Engine::Findings& findings) const {
  // Such an item could only be got by a forced purchase, as TryToBuy answers CannotAfford
  // otherwise.
  if (Price > 0 && !Currency) findings.Report("it has a Price but no Currency");
}

void PossessionInfos::Describe(Engine::TypeBuilder<PossessionInfos>& type) {
  type.Base<Engine::Asset>()
      .Field("_infosList", &PossessionInfos::_infosList)
      .Field("DefaultTemplate", &PossessionInfos::DefaultTemplate);
}

Engine::Ref<PossessionInfo> PossessionInfos::Find(std::string_view id) const {
  const auto found = std::ranges::find_if(_infosList, [id](const auto& info) { return info->ID == id; });
  return found != _infosList.end() ? *found : nullptr;
}

// Keeps the list's order, and gives an item once even if several of the names match it.
PossessionInfos::List PossessionInfos::GetInfosOfType(std::span<const std::string> typeNames) const {
  List found;
  for (const Engine::Ref<PossessionInfo>& info : _infosList) {
    const auto matches = [&](const std::string& name) { return SameIgnoringCase(name, info->GetType().ShortName()); };
    if (std::ranges::any_of(typeNames, matches)) found.push_back(info);
  }
  return found;
}

void PossessionInfos::Check(Engine::Findings& findings) const {
  for (const Engine::Ref<PossessionInfo>& info : _infosList) {
    // Find gives the first item with an ID, so only the later ones differ from it: three items
    // sharing an ID make two findings.
    if (info && Find(info->ID) != info) findings.Report(fmt::format("two possessions have the ID '{}'", info->ID));
  }
}

}  // namespace Game
