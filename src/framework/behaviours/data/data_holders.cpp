/*
 * Gives the typed holders their own operations on top of DataHolderBase, registers them with the
 * engine and makes some of them readable from text conditions. Each Describe here builds on the
 * base's, so content reaches the list methods too. Some operations go through GetValue or SetValue
 * and so raise the base's events, while others touch `values` directly and stay silent; changing
 * one for the other changes what listeners hear.
 */
#include "framework/behaviours/data/data_holders.h"

#include "framework/behaviours/conditions/raw_conditions.h"
#include "framework/behaviours/conditions/text_match.h"
#include "framework/core/components/color_extensions.h"
#include "framework/core/sound/sound_manager.h"

namespace Framework {

using namespace Engine;

REGISTER_TYPE(DataHolderAudio, "DataHolderAudio");
REGISTER_TYPE(DataHolderBool, "DataHolderBool");
REGISTER_TYPE(DataHolderColor, "DataHolderColor");
REGISTER_TYPE(DataHolderFloat, "DataHolderFloat");
REGISTER_TYPE(DataHolderInt, "DataHolderInt");
REGISTER_ENUM(DataHolderInt::ClampType, "DataHolderInt+ClampType", Clamp, Loop, PingPong);
REGISTER_TYPE(DataHolderKeyTag, "DataHolderKeyTag");
REGISTER_TYPE(DataHolderSprite, "DataHolderSprite");
REGISTER_TYPE(DataHolderString, "DataHolderString");
REGISTER_TYPE(DataHolderTransform, "DataHolderTransform");
REGISTER_TYPE(DataHolderVector2, "DataHolderVector2");

namespace {

// A condition check is a read like any other: it moves the holder's cursor and raises
// ValueRequested.
template <class Holder>
bool DefineValue(std::string_view key) {
  return RawConditions::Define<Holder>(key, [](Holder& holder, int index) { return holder.GetValue(index); });
}

// Tags are compared by name. A missing index and a null tag both give an empty list, so no null is
// dereferenced.
RawConditions::Texts KeyName(DataHolderKeyTag& holder, int index) {
  const Ref<Core::KeyTag> tag = holder.GetValue(index);
  return tag ? RawConditions::Texts{tag->Name()} : RawConditions::Texts{};
}

// The initializers do the work, defining the keys during static initialization; the array only
// gives them a place to run.
[[maybe_unused]] const bool defined[] = {
    RawConditions::Define<DataHolderKeyTag>("dataholder_keytag", &KeyName),
    DefineValue<DataHolderString>("dataholder_string"),
    DefineValue<DataHolderBool>("dataholder_bool"),
    DefineValue<DataHolderInt>("dataholder_int"),
    DefineValue<DataHolderFloat>("dataholder_float"),
    DefineValue<DataHolderColor>("dataholder_color"),
};

}  // namespace

// Two separate tag objects with the same name count as equal. If either is null, the other must be
// null too.
bool DataHolderKeyTag::Matches(const Ref<Core::KeyTag>& held, const Ref<Core::KeyTag>& value) const {
  return held && value ? held->Name() == value->Name() : held == value;
}

bool DataHolderColor::Matches(const Color& held, const Color& value) const {
  return Core::ColorExtensions::Compare(held, value);
}

void DataHolderAudio::Describe(TypeBuilder<DataHolderAudio>& type) {
  type.Base<DataHolderBase>()
      .Method("Play", &DataHolderAudio::Play)
      .Method("PlayNext", &DataHolderAudio::PlayNext)
      .Method("PlayRandom", &DataHolderAudio::PlayRandom)
      .Method("PlayAudio", &DataHolderAudio::PlayAudio);
}

// Reads `values` directly, so no ValueRequested is raised, unlike in PlayNext and PlayRandom.
void DataHolderAudio::Play(int index, float volume, bool is3D, bool lockIt) {
  if (Has(index)) PlayAudio(values[index], volume, is3D, lockIt);
}

void DataHolderAudio::PlayAudio(Ref<AudioClip> clip, float volume, bool is3D, bool /*lockIt*/) {
  // A null clip is accepted and plays nothing, which covers what GetValue gives PlayNext for an
  // empty list.
  if (const auto sounds = Core::Managers::SoundManager::GetSoundManager(); sounds && clip) {
    sounds->Play(clip, {.volume = volume, .is3D = is3D, .target = GetTransform()});
  }
}

void DataHolderBool::Describe(TypeBuilder<DataHolderBool>& type) {
  type.Base<DataHolderBase>()
      .Method("CheckAnyTrue", &DataHolderBool::CheckAnyTrue)
      .Method("CheckAllTrue", &DataHolderBool::CheckAllTrue)
      .Method("CheckAtLeastTrue", &DataHolderBool::CheckAtLeastTrue)
      .Method("SetOneRandomTrue", &DataHolderBool::SetOneRandomTrue)
      .Method("SwitchValue", &DataHolderBool::SwitchValue);
}

void DataHolderBool::SetOneRandomTrue() {
  if (values.empty()) return;
  // Cleared without an event, so that the only ValueChanged comes from SetValue below, once the
  // new flag is in place.
  values.assign(values.size(), false);
  SetValue(true, Random::Range(0, Count()), false);
}

void DataHolderBool::SwitchValue(int index, bool all) {
  if (!all && !Has(index)) return ReportIndex(index);
  // XOR with true flips and with false keeps: [true, false, true] with index 1 becomes [true,
  // true, true]. With `all` it becomes [false, true, false], and the index plays no part.
  for (int each = 0; each < Count(); ++each) values[each] ^= all || each == index;
}

void DataHolderInt::Describe(TypeBuilder<DataHolderInt>& type) {
  type.Base<DataHolderBase>()
      .Field("direction", &DataHolderInt::direction)
      .Method("IncrementValue", &DataHolderInt::IncrementValue)
      .Method("IncrementAndClampValue", &DataHolderInt::IncrementAndClampValue);
}

void DataHolderInt::IncrementValue(int index, int increment) {
  if (Has(index) && increment != 0) SetValue(values[index] + increment, index, false);
}

void DataHolderInt::IncrementAndClampValue(int index, int increment, int clampMin, int clampMax, ClampType clampType) {
  if (!Has(index) || increment == 0) return;
  // The bounds may come in either order. std::minmax returns references, which stay valid because
  // both arguments are named parameters.
  const auto [min, max] = std::minmax(clampMin, clampMax);
  // With equal bounds the step starts from the bound: for bounds of 4, an old value of 9 and a
  // step of -2, listeners see 2 and the value ends as 4.
  if (min == max) values[index] = max;
  IncrementValue(index, increment);
  if (!Has(index)) return;  // A listener removed it.

  // Taken only after the announcement, since a listener may have changed the list and an earlier
  // reference could dangle.
  int& value = values[index];
  if (value >= min && value <= max) return;
  if (clampType == ClampType::Loop) {
    // The size of the overshoot doesn't matter: with bounds 0 and 3, 3 plus 2 is announced as 5
    // and ends as 0.
    value = value > max ? min : max;
  } else {
    // Ping-pong steps back by exactly the overshoot, so it too comes to rest on the bound.
    if (clampType == ClampType::PingPong) direction = value > max ? -1 : 1;
    // With bounds 0 and 3, a 5 ends as 3, and ping-pong has by then set direction to -1.
    value = std::clamp(value, min, max);
  }
}

// The two ValueExists overloads differ by the extra flag alone, and the flag's value isn't read.
void DataHolderString::Describe(TypeBuilder<DataHolderString>& type) {
  type.Base<DataHolderBase>()
      .Method("ValueExists", [](DataHolderString& self, const std::string& value) { return self.ValueExists(value); })
      .Method("ValueExists",
              [](DataHolderString& self, const std::string& part, bool) { return self.AnyContains(part); });
}

bool DataHolderString::AnyContains(const std::string& part) const {
  return std::ranges::any_of(values, [&](const std::string& text) { return ContainsIgnoringCase(text, part); });
}

void DataHolderTransform::Describe(TypeBuilder<DataHolderTransform>& type) {
  type.Base<DataHolderBase>()
      .Method("SetActive", &DataHolderTransform::SetActive)
      .Method("SetActiveExclusive", &DataHolderTransform::SetActiveExclusive)
      .Method("SetActiveRandom", &DataHolderTransform::SetActiveRandom)
      .Method("SetActiveRandomExclusive", &DataHolderTransform::SetActiveRandomExclusive)
      .Method("SetPosition", &DataHolderTransform::SetPosition)
      .Method("SetRotation", &DataHolderTransform::SetRotation)
      .Method("SetUniformScale", &DataHolderTransform::SetUniformScale)
      .Method("SetFreeScale", &DataHolderTransform::SetFreeScale);
}

void DataHolderTransform::SetActive(int index, bool active) {
  if (const auto entry = At(index)) entry->GetGameObject().SetActive(active);
}

void DataHolderTransform::SetActiveExclusive(int index, bool active) {
  // Comparing the two bools gives `active` at the index and its opposite elsewhere: for index 1 of
  // three, true gives off, on, off and false gives on, off, on. An index outside the list gives
  // the opposite to every entry.
  for (int each = 0; each < Count(); ++each) SetActive(each, (each == index) == active);
}

void DataHolderTransform::SetPosition(int index, Vec2 position, bool local) {
  // The entry's depth isn't kept: z becomes 0 in whichever space is chosen.
  const Vec3 flat(position, 0);
  if (const auto entry = At(index)) local ? entry->SetLocalPosition(flat) : entry->SetPosition(flat);
}

void DataHolderTransform::SetRotation(int index, float rotation, bool local) {
  if (const auto entry = At(index)) local ? entry->SetLocalAngle(rotation) : entry->SetAngle(rotation);
}

void DataHolderTransform::SetUniformScale(int index, float scale) {
  if (const auto entry = At(index)) entry->SetLocalScale(scale);
}

void DataHolderTransform::SetFreeScale(int index, Vec2 scale, bool /*local*/) {
  if (const auto entry = At(index)) entry->SetLocalScale(Vec3(scale, 1));
}

void DataHolderVector2::Describe(TypeBuilder<DataHolderVector2>& type) {
  type.Base<DataHolderBase>()
      .Method("IsInRange", &DataHolderVector2::IsInRange)
      .Method("GetFurthest", &DataHolderVector2::GetFurthest)
      .Method("GetClosest", &DataHolderVector2::GetClosest);
}

float DataHolderVector2::Distance(Vec2 point, Ref<Transform> from) const {
  return glm::distance(point, Vec2((from ? *from : GetTransform()).Position()));
}

bool DataHolderVector2::IsInRange(int index, float range, Ref<Transform> from) const {
  return Has(index) && Distance(values[index], from) <= range;
}

Vec2 DataHolderVector2::GetFurthest(Ref<Transform> from) const {
  const auto found = std::ranges::max_element(values, {}, [&](Vec2 point) { return Distance(point, from); });
  // The first of equally far points wins. Zero comes back for an empty list, and also when the
  // furthest point is at no distance.
  return found != values.end() && Distance(*found, from) > 0 ? *found : Vec2(0);
}

Vec2 DataHolderVector2::GetClosest(Ref<Transform> from) const {
  const auto found = std::ranges::min_element(values, {}, [&](Vec2 point) { return Distance(point, from); });
  return found != values.end() ? *found : Vec2(0);
}

}  // namespace Framework
