/*
 * Turns content nodes into motions and timed steps. ReadMotion and ReadSteps first ask HasOptions
 * which notation they were given: plain keys go straight to ReadTimed, while a map of named
 * options is checked for unknown words and then read option by option. Times are fractions of the
 * whole length, and the caller's KeyReader turns each value into a number. Bad input ends in a
 * call to Fail on the node at fault, so code after such a check relies on it having passed.
 */
#include "engine/animation/motion_reader.h"

#include "engine/engine.h"

namespace Engine::Notation {
namespace {

// N has to match the number of pairs: a smaller one does not compile, and a larger one leaves
// entries with an empty name that a search could match.
template <class Meaning, size_t N>
using Words = std::array<std::pair<std::string_view, Meaning>, N>;

constexpr Words<KeyCurve::Arrival, 8> Arrivals{{{"smooth", KeyCurve::Arrival::Smooth},
                                                {"linear", KeyCurve::Arrival::Linear},
                                                {"step", KeyCurve::Arrival::Step},
                                                {"in", KeyCurve::Arrival::In},
                                                {"out", KeyCurve::Arrival::Out},
                                                {"back", KeyCurve::Arrival::Back},
                                                {"elastic", KeyCurve::Arrival::Elastic},
                                                {"bounce", KeyCurve::Arrival::Bounce}}};

// The names double as option keys, so a new shape also has to go into the list that ReadMotion
// passes to RejectOtherKeys, or it is refused as unknown.
constexpr Words<Motion::Shape, 5> Shapes{{{"keys", Motion::Shape::Keys},
                                          {"wave", Motion::Shape::Wave},
                                          {"bounce", Motion::Shape::Bounce},
                                          {"follow", Motion::Shape::Follow},
                                          {"trail", Motion::Shape::Trail}}};

/// Whether it is a map of a shape and its options, and not one of timed keys.
bool HasOptions(const Node& node) {
  // The first key decides for the whole map, and an empty map counts as timed keys.
  return node.IsMap() && !node.Entries().empty() && !node.Entries()[0].key.IsNumber();
}

float ReadFraction(const Node& node) {
  const float fraction = ReadFloat(node);
  if (fraction < 0 || fraction > 1) node.Fail(fmt::format("the time {} is not a fraction from 0 to 1", node.Text()));
  return fraction;
}

/// A list is spread over `spans` equal spans of the length.
std::vector<std::pair<float, Node>> ReadTimed(const Node& node, size_t spans) {
  // With 4 spans, five items land on 0, 0.25, 0.5, 0.75 and 1.
  std::vector<std::pair<float, Node>> keys;
  if (node.IsMap()) {
    for (const auto& [time, value] : node.Entries()) keys.emplace_back(ReadFraction(time), value);
    // Later code takes the first and last key as the ends, so a map may be written in any order.
    // Keys at the same time keep the order they were written in.
    std::ranges::stable_sort(keys, {}, &std::pair<float, Node>::first);
  } else {
    for (const Node& value : OneOrMany(node)) {
      // A list of one gives ReadKeys 0 spans; the lower limit of 1 avoids 0 / 0 and puts the item
      // at 0.
      keys.emplace_back(static_cast<float>(keys.size()) / static_cast<float>(std::max<size_t>(spans, 1)), value);
    }
  }
  return keys;
}

// Splits off an ease word: "10 out" becomes the value 10 with the arrival Out. Text without a
// space goes to the reader whole, and the key keeps its default arrival.
KeyCurve::Key ReadKey(float time, const Node& node, const KeyReader& readKey) {
  const std::string& text = node.Text();
  const size_t space = text.find(' ');
  if (space == std::string::npos) return {time, readKey(node)};

  const std::string word = text.substr(text.rfind(' ') + 1);
  for (const auto& [name, arrival] : Arrivals) {
    if (name == word) return {time, readKey(node.WithText(text.substr(0, space))), arrival};
  }
  node.Fail(fmt::format("unknown ease '{}'", word));
}

KeyCurve ReadKeys(const Node& node, const KeyReader& readKey) {
  std::vector<KeyCurve::Key> keys;
  // The last item of a list has to land on 1, hence one span fewer than items. For an empty list
  // the subtraction wraps around, but then there is no item to place.
  for (const auto& [time, value] : ReadTimed(node, node.IsList() ? node.Items().size() - 1 : 1)) {
    keys.push_back(ReadKey(time, value, readKey));
  }
  // A map that leaves out an end rests there: {0.3: 10} becomes 0 at 0, 10 at 0.3 and 0 at 1.
  // Lists are not filled up this way.
  if (node.IsMap() && !keys.empty()) {
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, 0});
    if (keys.back().time < 1) keys.push_back({1, 0});
  }
  return KeyCurve(std::move(keys));
}

void ReadSpan(const Node& during, Motion& motion) {
  if (during.IsNull()) return;
  if (during.Items().size() != 2) during.Fail("'during' takes a start and an end");
  motion.begin = ReadFraction(during.Items()[0]);
  motion.end = ReadFraction(during.Items()[1]);
  // Equal ends are refused too, so a span that was given has a length above 0.
  if (motion.end <= motion.begin) during.Fail("'during' must end after it starts");
}

void ReadFade(const Node& fade, Motion& motion) {
  const std::string& word = fade.Text();
  // An empty word turns both fades off without failing.
  motion.fadeIn = word == "in" || word == "both";
  motion.fadeOut = word == "out" || word == "both";
  if (!word.empty() && !motion.fadeIn && !motion.fadeOut) fade.Fail("'fade' is in, out or both");
}

}  // namespace

WrittenMotion ReadMotion(const Node& node, const KeyReader& readKey) {
  // A single value, a list or a map of timed keys is a motion of keys with the other settings at
  // their defaults.
  if (!HasOptions(node)) return {{.keys = ReadKeys(node, readKey)}};

  RejectOtherKeys(node, {"keys", "wave", "bounce", "follow", "trail", "around", "cycles", "lag", "stagger", "times",
                         "during", "fade"});
  const auto isGiven = [&](const auto& shape) { return node.Find(shape.first) != nullptr; };
  // Exactly one shape has to be given, which is also why the search below can be dereferenced
  // unchecked.
  if (std::ranges::count_if(Shapes, isGiven) != 1) node.Fail("give one of keys, wave, bounce, follow and trail");
  const auto& [name, shape] = *std::ranges::find_if(Shapes, isGiven);

  WrittenMotion written{.stagger = ReadFloat(node["stagger"])};
  Motion& motion = written.motion;
  motion.shape = shape;
  if (shape == Motion::Shape::Keys) {
    motion.keys = ReadKeys(node[name], readKey);
  } else if (motion.HasLeader()) {
    written.leader = node[name];
  } else {
    motion.size = ReadFloat(node[name]);
  }
  // Read by the same reader as the keys, so it is written in the same units.
  if (const Node* around = node.Find("around")) motion.centre = readKey(*around);
  motion.cycles = ReadPositive(node["cycles"], 1);
  motion.lag = ReadFloat(node["lag"], shape == Motion::Shape::Trail ? 0.1f : 0);
  motion.times = ReadFloat(node["times"], 1);
  ReadSpan(node["during"], motion);
  ReadFade(node["fade"], motion);
  return written;
}

// A list gets as many spans as items, since a step holds until the next one: four items start at
// 0, 0.25, 0.5 and 0.75.
std::vector<std::pair<float, Node>> ReadSteps(const Node& node) {
  if (!HasOptions(node)) return ReadTimed(node, node.IsList() ? node.Items().size() : 1);

  RejectOtherKeys(node, {"keys", "cycles", "during"});
  // Serves to reuse ReadSpan; nothing but its begin and end is used.
  Motion span;
  ReadSpan(node["during"], span);
  const float cycles = ReadPositive(node["cycles"], 1);
  // The keys are read by this same method, so they may have options of their own.
  const auto cycle = ReadSteps(node["keys"]);
  std::vector<std::pair<float, Node>> steps;
  for (int begun = 0; begun < CeilToInt(cycles); ++begun) {
    for (const auto& [time, value] : cycle) {
      const float progress = (static_cast<float>(begun) + time) / cycles;
      // Drops what an unfinished last cycle does not reach. Two keys at 0 and 0.5 with 1.25 cycles
      // give 0, 0.4, 0.8 and 1.2, and the last is left out. A 'during' of 0.2 to 0.7 then moves
      // the others to 0.2, 0.4 and 0.6.
      if (progress <= 1) steps.emplace_back(Lerp(span.begin, span.end, progress), value);
    }
  }
  return steps;
}

float ReadFloat(const Node& node, float absent) {
  if (node.IsNull()) return absent;
  const auto number = static_cast<float>(node.Number());
  // Checked after the conversion, so a number too large for a float, such as 1e39, is refused as
  // well.
  if (!std::isfinite(number)) node.Fail("expected a finite number");
  return number;
}

float ReadPositive(const Node& node, float absent) {
  const float number = ReadFloat(node, absent);
  // The default is checked too, so it has to be above 0.
  if (number <= 0) node.Fail("expected a number above 0");
  return number;
}

std::vector<Node> OneOrMany(const Node& node) {
  // Null is not wrapped, so it does not become a list of one null node.
  if (node.IsList() || node.IsNull()) return {node.Items().begin(), node.Items().end()};
  return {node};
}

void RejectOtherKeys(const Node& map, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : map.Entries()) {
    if (std::ranges::find(known, key.Text()) == known.end()) key.Fail(fmt::format("unknown key '{}'", key.Text()));
  }
}

}  // namespace Engine::Notation
