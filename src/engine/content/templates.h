#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/node.h"

namespace Engine {

/// Turns descriptions that extend and nest templates into plain ones. Throws `ContentError`.
class TemplateExpander {
 public:
  Node Expand(const Node& object);
  /// `name` is a scalar, so that a missing template is reported where it was named.
  Node ExpandTemplate(const Node& name, const Node& arguments = {});
  /// Maps merge key by key, `key+` adds to a list, and anything else is replaced.
  static Node Merge(const Node& base, const Node& changes);

  /// Whether anything expanded so far extends or nests this template.
  bool IsUsed(const std::string& name) const { return _used.contains(name); }

 private:
  Node Override(const Node& base, const Node& changes);
  Node OverrideChildren(const Node& base, const Node& changes);

  std::map<std::string, Node> _withDefaults;
  std::vector<std::string> _inProgress;
  std::set<std::string> _used;
};

}  // namespace Engine
