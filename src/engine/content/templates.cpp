#include "engine/content/templates.h"

namespace Engine {
namespace {

using Entries = std::vector<Node::Entry>;
using Parameters = std::map<std::string, Node, std::less<>>;

Entries::iterator FindEntry(Entries& entries, std::string_view key) {
  return std::ranges::find_if(entries, [&](const Node::Entry& entry) { return entry.key.Text() == key; });
}

Node Without(const Node& map, std::initializer_list<std::string_view> keys) {
  Entries entries;
  for (const Node::Entry& entry : map.Entries()) {
    if (std::ranges::find(keys, entry.key.Text()) == keys.end()) entries.push_back(entry);
  }
  return map.WithEntries(std::move(entries));
}

Node Appended(const Node& list, const Node& more) {
  std::vector<Node> items;
  for (const Node* part : {&list, &more}) {
    if (part->IsList())
      items.insert(items.end(), part->Items().begin(), part->Items().end());
    else if (!part->IsNull())
      items.push_back(*part);
  }
  return more.WithItems(std::move(items));
}

Node SubstituteText(const Node& scalar, const Parameters& parameters) {
  std::string text = scalar.Text();
  for (std::size_t open = text.find("$("); open != text.npos; open = text.find("$(", open)) {
    const std::size_t close = text.find(')', open);
    const auto found = parameters.find(text.substr(open + 2, close - open - 2));
    if (close == text.npos || found == parameters.end()) scalar.Fail(fmt::format("unknown parameter in '{}'", text));
    // On its own a parameter may be a list or a map too.
    if (open == 0 && close + 1 == text.size()) return found->second;
    text.replace(open, close + 1 - open, found->second.Text());
    open += found->second.Text().size();
  }
  return text == scalar.Text() ? scalar : scalar.WithText(std::move(text));
}

Node Substitute(const Node& node, const Parameters& parameters) {
  if (node.IsScalar()) return SubstituteText(node, parameters);
  if (node.IsList()) {
    std::vector<Node> items;
    for (const Node& item : node.Items()) items.push_back(Substitute(item, parameters));
    return node.WithItems(std::move(items));
  }
  if (node.IsNull()) return node;
  Entries entries;
  for (const auto& [key, value] : node.Entries()) {
    entries.push_back({Substitute(key, parameters), Substitute(value, parameters)});
  }
  return node.WithEntries(std::move(entries));
}

Node ApplyParameters(const Node& description, const Node& arguments) {
  const Node& declared = description["parameters"];
  for (const auto& [name, value] : arguments.Entries()) {
    if (!declared.Find(name.Text())) name.Fail(fmt::format("the template has no parameter '{}'", name.Text()));
  }
  if (declared.IsNull()) return description;
  Parameters parameters;
  for (const auto& [name, fallback] : declared.Entries()) {
    const Node* given = arguments.Find(name.Text());
    parameters.emplace(name.Text(), given ? *given : Substitute(fallback, parameters));
  }
  return Substitute(Without(description, {"parameters"}), parameters);
}

}  // namespace

Node TemplateExpander::Merge(const Node& base, const Node& changes) {
  if (!changes.IsMap()) return changes;
  Entries entries;
  if (base.IsMap()) entries.assign(base.Entries().begin(), base.Entries().end());
  for (const auto& [written, value] : changes.Entries()) {
    std::string_view name = written.Text();
    const bool appends = name.ends_with('+');
    if (appends) name.remove_suffix(1);
    auto entry = FindEntry(entries, name);
    if (entry == entries.end())
      entry = entries.insert(entry, {appends ? written.WithText(std::string(name)) : written});
    entry->value = appends ? Appended(entry->value, value) : Merge(entry->value, value);
  }
  return changes.WithEntries(std::move(entries));
}

Node TemplateExpander::Expand(const Node& object) {
  const Node* name = object.Find("template");
  if (!name) return Override({}, object);
  _used.insert(name->Text());
  return Override(ExpandTemplate(*name, object["with"]), Without(object, {"template", "with"}));
}

Node TemplateExpander::ExpandTemplate(const Node& name, const Node& arguments) {
  const std::string& key = name.Text();
  if (arguments.IsNull() && _withDefaults.contains(key)) return _withDefaults[key];
  const std::string path = "templates/" + key + ".yaml";
  if (!Content::Exists(path)) name.Fail(fmt::format("unknown template '{}'", key));
  if (std::ranges::find(_inProgress, key) != _inProgress.end())
    name.Fail(fmt::format("template '{}' contains itself", key));

  _inProgress.push_back(key);
  const std::shared_ptr<void> leave(nullptr, [this](void*) { _inProgress.pop_back(); });
  Node expanded = Expand(ApplyParameters(Content::ReadYaml(path), arguments));
  if (arguments.IsNull()) _withDefaults[key] = expanded;
  return expanded;
}

Node TemplateExpander::Override(const Node& base, const Node& changes) {
  const Node merged = Merge(base, Without(changes, {"children"}));
  Entries entries;
  for (const Node::Entry& entry : merged.Entries()) {
    const std::string& key = entry.key.Text();
    if (key != "name" && entry.value.IsScalar() && entry.value.Text() == "remove") {
      if (!base.Find(key)) entry.value.Fail(fmt::format("there is no '{}' to remove", key));
    } else if (entry.value.IsNull() && base[key].IsMap()) {
      // Naming a component again without fields keeps those it has.
      entries.push_back({entry.key, base[key]});
    } else if (key != "children") {
      entries.push_back(entry);
    }
  }
  if (base.Find("children") || changes.Find("children")) {
    entries.push_back({changes.WithText("children"), OverrideChildren(base["children"], changes["children"])});
  }
  return changes.WithEntries(std::move(entries));
}

Node TemplateExpander::OverrideChildren(const Node& base, const Node& changes) {
  std::vector<Node> inherited(base.Items().begin(), base.Items().end()), added;
  for (const Node& child : changes.Items()) {
    const Node* name = child.Find("name");
    const auto match = std::ranges::find_if(
        inherited, [&](const Node& other) { return name && other["name"].Text() == name->Text(); });
    if (child.Find("remove") && child["remove"].Flag()) {
      if (match == inherited.end()) child.Fail("there is no such child to remove");
      inherited.erase(match);
    } else if (match == inherited.end()) {
      added.push_back(Expand(child));
    } else {
      *match = child.Find("template") ? Expand(child) : Override(*match, child);
    }
  }
  inherited.insert(inherited.end(), added.begin(), added.end());
  return changes.WithItems(std::move(inherited));
}

}  // namespace Engine
