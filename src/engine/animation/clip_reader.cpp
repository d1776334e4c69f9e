/*
 * Turns a named animation into a clip: a table of sampled pose numbers, with timed attachments,
 * draw orders and events. ReadClip has a ClipReader gather the lines of the bases, then the
 * animation's own, then those added to each clip. These become layers, which are distances from
 * rest that add up for a channel. Build has to come last, as it checks who follows whom, combines
 * the channels into formulas and samples them.
 */
#include "engine/animation/clip_reader.h"

#include <sstream>

#include "engine/animation/motion_reader.h"

namespace Engine {
namespace {

using namespace Notation;

/// What can be written. Several of these may end up in one number of a pose.
enum class Channel { X, Y, Rotate, Scale, ScaleX, ScaleY, Squash, Red, Green, Blue, Alpha };

/// A channel of a bone or, from `Red` on, of a slot.
using Target = std::pair<int, Channel>;

constexpr float SamplesPerSecond = 60;
constexpr int FewestSpans = 16;
constexpr float LongestSeconds = 600;

std::optional<Channel> FindChannel(std::string_view name) {
  using enum Channel;
  static const std::map<std::string_view, Channel> channels{{"x", X},           {"y", Y},           {"rotate", Rotate},
                                                            {"scale", Scale},   {"scaleX", ScaleX}, {"scaleY", ScaleY},
                                                            {"squash", Squash}, {"alpha", Alpha}};
  const auto found = channels.find(name);
  return found == channels.end() ? std::nullopt : std::optional(found->second);
}

float ColorPart(Color color, Channel channel) {
  // Relies on `Red` to `Alpha` standing in the order r, g, b, a: `Blue` is 2 past `Red` and picks
  // `color.b`.
  return std::array{color.r, color.g, color.b, color.a}[static_cast<int>(channel) - static_cast<int>(Channel::Red)];
}

// Gathers lines for one clip and is then done with, as nothing resets its lists. It refers to the
// animations and the rig, which must outlive it.
class ClipReader {
 public:
  ClipReader(const std::map<std::string, Node>& animations, const Rig& rig) : _animations(animations), _rig(rig) {}

  void ReadAnimation(const Node& name) {
    const auto found = _animations.find(name.Text());
    if (found == _animations.end()) name.Fail(fmt::format("unknown animation '{}'", name.Text()));
    // Holds the names now being read, from the clip down to the present base. They are erased on
    // the way out, so two bases may share a third.
    if (!_reading.insert(name.Text()).second) name.Fail(fmt::format("'{}' is based on itself", name.Text()));

    const Node& animation = found->second;
    // Read before the bases, so the length nearest to the clip wins.
    if (const Node* length = animation.Find("length"); length && !_length) {
      _length = ReadPositive(*length, 1);
      if (_length > LongestSeconds) length->Fail("the animation is too long");
    }
    // Bases come first, so that the animation's own lines can replace theirs or add to them.
    for (const Node& base : OneOrMany(animation["base"])) ReadAnimation(base);
    for (const auto& [key, value] : animation.Entries()) {
      if (key.Text() == "once") {
        _loops = !value.Flag();
      } else if (key.Text() == "events") {
        for (const auto& [time, event] : ReadSteps(value)) _events.push_back({time, event.Text()});
      } else if (key.Text() != "length" && key.Text() != "base") {
        ReadLine(key, value, false);
      }
    }
    _reading.erase(name.Text());
  }

  // The key `armL -armR.rotate+` gives two targets on the channel `rotate`. The `+` adds a layer
  // instead of replacing those before it, and the `-` turns the motion of `armR` round. `armL` has
  // place 0 and `armR` place 1, which multiplies the stagger.
  void ReadLine(const Node& key, const Node& value, bool adds) {
    std::string text = key.Text();
    if (text.ends_with('+')) {
      adds = true;
      text.pop_back();
    }
    const auto [targets, channel] = Split(key, text);
    std::istringstream names(targets);
    int place = 0;
    for (std::string name; names >> name; ++place) {
      const bool opposite = name.starts_with('-');
      if (opposite) name.erase(0, 1);

      if (channel == "show") {
        const int slot = SlotOf(key, name);
        ReadSwitch(value, adds, _attachments[slot],
                   [&](const Node& shown) { return AttachmentName(_rig.slots[slot], shown.Text()); });
      } else if (channel == "order") {
        ReadSwitch(value, adds, _orders[SlotOf(key, name)], [](const Node& places) { return ToInt(places.Number()); });
      } else if (channel == "color") {
        for (const Channel part : {Channel::Red, Channel::Green, Channel::Blue}) {
          ReadLayer({SlotOf(key, name), part}, value, adds, place, opposite);
        }
      } else {
        ReadLayer(TargetOf(key, name, channel), value, adds, place, opposite);
      }
    }
  }

  void Build(SkeletonClip& clip) {
    clip.duration = _length.value_or(1);
    // Must come before sampling, where a channel that follows itself would recurse without end.
    for (const auto& [target, layers] : _layers) RejectLoops(target, 0);
    Sample(clip);

    const auto inSeconds = [&](auto keys) {
      // Keys from bases and added lines are simply appended, so they may be out of order. The
      // stable sort keeps keys of equal time in the order they were read.
      std::ranges::stable_sort(keys, {}, [](const auto& key) { return key.time; });
      for (auto& key : keys) key.time *= clip.duration;
      return keys;
    };
    for (const auto& [slot, keys] : _attachments) clip.attachments.push_back({slot, inSeconds(keys)});
    for (const auto& [slot, keys] : _orders) clip.orders.push_back({slot, inSeconds(keys)});
    clip.events = inSeconds(_events);
  }

 private:
  struct Layer {
    Motion motion;
    Target leader;
    Node source;
  };

  static std::pair<std::string, std::string> Split(const Node& where, const std::string& text) {
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos) where.Fail(fmt::format("'{}' is not of the form target.channel", text));
    return {text.substr(0, dot), text.substr(dot + 1)};
  }

  int SlotOf(const Node& where, const std::string& name) const {
    const auto slot = _rig.FindSlot(name);
    if (!slot) where.Fail(fmt::format("unknown slot '{}'", name));
    return *slot;
  }

  Target TargetOf(const Node& where, const std::string& name, const std::string& channelName) const {
    const auto channel = FindChannel(channelName);
    if (!channel) where.Fail(fmt::format("unknown channel '{}'", channelName));
    // The order of the enum decides this: channels before `Red` belong to bones, the rest to
    // slots.
    if (*channel >= Channel::Red) return {SlotOf(where, name), *channel};
    const auto bone = _rig.FindBone(name);
    if (!bone) where.Fail(fmt::format("unknown bone '{}'", name));
    return {*bone, *channel};
  }

  float DistanceFromRest(Target target, const Node& key) const {
    const auto [index, channel] = target;
    // Position and rotation rest at 0, but the scales and squash rest at 1, so a key of 1.2 for
    // `scaleX` is a distance of 0.2. Colours are measured from the slot's own: alpha 0.5 on a slot
    // with 0.8 is -0.3.
    if (channel < Channel::Red) return ReadFloat(key) - (channel >= Channel::Scale ? 1 : 0);
    const float value =
        channel == Channel::Alpha ? ReadFloat(key) : ColorPart(ContentReader().Read<Color>(key), channel);
    return value - ColorPart(_rig.slots[index].color, channel);
  }

  void ReadLayer(Target target, const Node& value, bool adds, int place, bool opposite) {
    auto [motion, leader, stagger] = ReadMotion(value, [&](const Node& key) { return DistanceFromRest(target, key); });
    // With a stagger of 0.1, the third name in the line lags 0.2 more than the first.
    motion.lag += stagger * static_cast<float>(place);
    if (opposite) motion.times = -motion.times;

    Layer layer{std::move(motion), {}, value};
    if (layer.motion.HasLeader()) {
      const auto [name, channel] = Split(leader, leader.Text());
      layer.leader = TargetOf(leader, name, channel);
    }
    // A plain line drops what the bases put on this channel; an added one is summed with it in
    // Distance.
    if (!adds) _layers[target].clear();
    _layers[target].push_back(std::move(layer));
  }

  template <class Value, class Read>
  static void ReadSwitch(const Node& value, bool adds, std::vector<SkeletonClip::Timed<Value>>& keys, Read read) {
    if (!adds) keys.clear();
    for (const auto& [time, step] : ReadSteps(value)) keys.push_back({time, read(step)});
  }

  std::span<const Layer> LayersOf(Target target) const {
    const auto found = _layers.find(target);
    // A channel without layers is at rest, so following it is allowed and gives 0.
    return found == _layers.end() ? std::span<const Layer>() : found->second;
  }

  void RejectLoops(Target target, size_t depth) const {
    for (const Layer& layer : LayersOf(target)) {
      if (!layer.motion.HasLeader()) continue;
      // A chain without a repeat can't have more links than there are channels with layers, so a
      // deeper one must have come back to a channel it had already passed.
      if (depth > _layers.size()) layer.source.Fail("this channel ends up following itself");
      RejectLoops(layer.leader, depth + 1);
    }
  }

  float Distance(Target target, float time) const {
    float sum = 0;
    for (const Layer& layer : LayersOf(target)) {
      sum += layer.motion.At(time, _loops, [this, &layer](float then) { return Distance(layer.leader, then); });
    }
    return sum;
  }

  /// Each number of the pose that is moved, and how to work it out at a time.
  std::map<int, std::function<float(float)>> Formulas() const {
    using enum Channel;
    // Scale, scaleX and squash share one number. Each of them stores the same formula there, so it
    // doesn't matter which comes last. The formulas use this reader and must not outlive it.
    std::map<int, std::function<float(float)>> formulas;
    for (const auto& entry : _layers) {
      const Target target = entry.first;
      const int index = target.first;
      const Channel channel = target.second;
      const auto plain = [=, this](float time) { return Distance(target, time); };
      const auto factor = [=, this](Channel of, float time) { return 1 + Distance({index, of}, time); };

      if (channel == X || channel == Y) {
        formulas[Pose::Index(index, channel == X ? Pose::X : Pose::Y)] = [=](float time) {
          return plain(time) / PictureUnitsPerWorldUnit;
        };
      } else if (channel == Rotate) {
        formulas[Pose::Index(index, Pose::Rotation)] = plain;
      } else if (channel >= Red) {
        formulas[Pose::Index(_rig, index, Pose::SlotChannel(static_cast<int>(channel) - static_cast<int>(Red)))] =
            plain;
      } else {
        // Kept above 0 because the width is divided by it.
        const auto squash = [=](float time) { return std::max(factor(Squash, time), 0.01f); };
        if (channel != ScaleY) {
          formulas[Pose::Index(index, Pose::ScaleX)] = [=](float time) {
            // Squash trades width for height. With scale 1.2 and squash 0.8, the width is 1.2 /
            // 0.8 = 1.5, stored as 0.5, and the height is 0.96, stored as -0.04.
            return factor(Scale, time) * factor(ScaleX, time) / squash(time) - 1;
          };
        }
        if (channel != ScaleX) {
          formulas[Pose::Index(index, Pose::ScaleY)] = [=](float time) {
            return factor(Scale, time) * factor(ScaleY, time) * squash(time) - 1;
          };
        }
      }
    }
    return formulas;
  }

  void Sample(SkeletonClip& clip) const {
    const auto formulas = Formulas();
    // A clip of 0.1 s would get 6 spans at this rate and gets 16 instead, so that short motions
    // keep their shape.
    const int spans = std::max(CeilToInt(clip.duration * SamplesPerSecond), FewestSpans);
    for (const auto& [channel, formula] : formulas) clip.channels.push_back(channel);
    clip.samples.reserve(formulas.size() * (spans + 1));
    // One row more than there are spans, so that both ends are sampled. A row has its values in
    // the order of `clip.channels`, as both loops walk the same map.
    for (int row = 0; row <= spans; ++row) {
      const float time = static_cast<float>(row) / static_cast<float>(spans);
      for (const auto& [channel, formula] : formulas) clip.samples.push_back(formula(time));
    }
  }

  const std::map<std::string, Node>& _animations;
  const Rig& _rig;
  std::set<std::string> _reading;

  std::optional<float> _length;
  bool _loops = true;
  std::map<Target, std::vector<Layer>> _layers;
  /// These are timed in fractions until the clip is built.
  std::map<int, std::vector<SkeletonClip::Timed<std::string>>> _attachments;
  std::map<int, std::vector<SkeletonClip::Timed<int>>> _orders;
  std::vector<SkeletonClip::Timed<std::string>> _events;
};

}  // namespace

std::string AttachmentName(const Rig::Slot& slot, const std::string& shown) {
  // An empty name stands for no attachment, while an empty text in the file means the slot's
  // default.
  if (shown == "none") return {};
  return shown.empty() || shown == "default" ? slot.name : shown;
}

SkeletonClipPtr ReadClip(const std::string& name, const std::map<std::string, Node>& animations,
                         std::span<const Node::Entry> always, std::shared_ptr<const Rig> rig) {
  ClipReader reader(animations, *rig);
  // `name` must be among the animations, as `at` throws otherwise.
  reader.ReadAnimation(animations.at(name).WithText(name));
  // Read as added, so these lines stack on the animation's layers and don't replace them.
  for (const auto& [key, value] : always) reader.ReadLine(key, value, true);

  auto clip = std::make_shared<SkeletonClip>();
  reader.Build(*clip);
  clip->name = name;
  clip->rig = std::move(rig);
  return clip;
}

}  // namespace Engine
