#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/motion.h"
#include "engine/content/node.h"

/// The notation for movement that skeletons and animators share. Everything here throws `ContentError`.
namespace Engine::Notation {

/// Turns a key's value, with any ease word taken off, into a distance from rest.
using KeyReader = std::function<float(const Node&)>;

struct WrittenMotion {
  Motion motion;
  Node leader;  ///< What a follow or trail names.
  float stagger = 0;
};

WrittenMotion ReadMotion(const Node& node, const KeyReader& readKey);

/// The keys of something that changes in steps, at fractions of the length, in order.
std::vector<std::pair<float, Node>> ReadSteps(const Node& node);

float ReadFloat(const Node& node, float absent = 0);
float ReadPositive(const Node& node, float absent);
/// The items of a list, or a single value as a list of one.
std::vector<Node> OneOrMany(const Node& node);
void RejectOtherKeys(const Node& map, std::initializer_list<std::string_view> known);

}  // namespace Engine::Notation
