/*
 * Writes YAML nodes into C++ values by way of their type descriptions: `Read` chooses by kind and
 * is called again for elements, fields and pointees. Fields that a node doesn't mention keep their
 * values, while lists are replaced. A reference written as text is resolved against the object
 * tree around `_scope` where the type allows it, and otherwise among the assets. Mistakes are
 * thrown as `ContentError` with the place of the node at fault.
 */
#include "engine/content/reader.h"

#include <fmt/format.h>

#include "engine/content/asset_store.h"
#include "engine/content/loader.h"

namespace Engine {
namespace {

using Kind = Type::Kind;

template <class Items, class Name>
std::string Names(const Items& items, Name name) {
  std::vector<std::string_view> names;
  for (const auto& item : items) names.push_back(std::invoke(name, item));
  return fmt::to_string(fmt::join(names, ", "));
}

// The values in a list are combined bit by bit: names worth 1 and 4 give 5, and an empty list
// gives 0.
std::int64_t ReadEnum(const Node& node, const Type& type) {
  if (node.IsList()) {
    std::int64_t flags = 0;
    for (const Node& flag : node.Items()) flags |= ReadEnum(flag, type);
    return flags;
  }
  const auto found = std::ranges::find(type.Enumerators(), node.Text(), &Enumerator::name);
  if (found != type.Enumerators().end()) return found->value;
  if (node.IsNumber()) return node.Integer();
  node.Fail(fmt::format("expected one of {}, found '{}'", Names(type.Enumerators(), &Enumerator::name), node.Text()));
}

// The order of the tests decides the type. A quoted "5" stays a text, a plain 5 becomes an int,
// and 5.0 or 1e3 becomes a float, because '.' and 'e' aren't among the characters of a whole
// number.
Value ReadAny(const Node& node, ContentReader& reader) {
  if (node.IsNull()) return {};
  if (node.IsList()) {
    if (node.Items().size() == 2) return Value(reader.Read<Vec2>(node));
    return node.Items().size() == 3 ? Value(reader.Read<Vec3>(node)) : Value(reader.Read<Vec4>(node));
  }
  const std::string& text = node.Text();
  if (node.IsQuoted()) return Value(text);
  if (text == "true" || text == "false") return Value(node.Flag());
  if (!node.IsNumber()) return Value(text);
  const bool isWhole = text.find_first_not_of("+-0123456789") == text.npos;
  return isWhole ? Value(reader.Read<int>(node)) : Value(reader.Read<float>(node));
}

// Each ".." goes up one parent, and the `min` copes with a last one that has no slash after it.
// "../../door" goes up twice and then looks for "door". Going above a root gives null.
Transform* Descend(Transform* from, std::string_view path) {
  while (from && (path == ".." || path.starts_with("../"))) {
    from = from->Parent();
    path.remove_prefix(std::min<std::size_t>(3, path.size()));
  }
  return !from || path.empty() ? from : from->Find(path).Get();
}

/// The first of `candidates` that the path starts at; with `deep`, or of their descendants, breadth first.
Transform* Match(std::vector<Transform*> candidates, std::string_view path, bool deep) {
  const std::size_t slash = std::min(path.find('/'), path.size());
  // An index is used because the loop appends to `candidates`, which can invalidate iterators.
  // Children go to the end, so higher levels are tried first.
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    Transform* candidate = candidates[i];
    if (candidate->Name() == path.substr(0, slash)) {
      // If the rest of the path isn't found under this candidate, the search goes on: for
      // "arm/hand", an arm without a hand is passed over for the next arm.
      if (Transform* found = Descend(candidate, path.substr(std::min(slash + 1, path.size())))) return found;
    }
    if (deep) candidates.insert(candidates.end(), candidate->ChildSpan().begin(), candidate->ChildSpan().end());
  }
  return nullptr;
}

std::vector<Transform*> RootsAround(GameObject& scope) {
  if (scope.IsTemplate()) return {&scope.GetTransform().Root()};
  std::vector<Transform*> roots;
  for (const GameObject* root : scope.GetScene()->Roots()) roots.push_back(&root->GetTransform());
  return roots;
}

Transform* FindFrom(GameObject& scope, std::string_view path) {
  Transform* const self = &scope.GetTransform();
  if (path.empty() || path == ".") return self;
  if (path.starts_with("./")) return Descend(self, path.substr(2));
  if (path.starts_with("..")) return Descend(self, path);
  if (path.starts_with('/')) {
    Transform* found = Match(RootsAround(scope), path.substr(1), false);
    // In a template the name of the root may be left out: with a root "Chest", both "/Chest/lid"
    // and "/lid" find its child "lid".
    return found || !scope.IsTemplate() ? found : Descend(&self->Root(), path.substr(1));
  }
  // A plain path is looked up in the object's own subtree and then in that of each ancestor in
  // turn, so a match close by wins over one of the same name further off. The scene's roots come
  // last.
  for (Transform* anchor = self; anchor; anchor = anchor->Parent()) {
    if (Transform* found = Match({anchor}, path, true)) return found;
  }
  return Match(RootsAround(scope), path, true);
}

/// `selector` is empty, "Type" or "Type#label".
Object& PickFrom(GameObject& object, const Type& type, const Node& selector) {
  if (selector.Text().empty() && type.Ops().cast(&object)) return object;
  const Type& named = selector.Text().empty() ? type : Content::TypeNamed(selector);
  const std::size_t hash = selector.Text().find('#');
  for (Component* component : object.GetComponents<Component>()) {
    // The component has to fit the type of the field as well as the one that the selector names.
    // Without a selector, the first that fits the field is taken.
    if (!type.Ops().cast(component) || !named.Ops().cast || !named.Ops().cast(component)) continue;
    if (hash == std::string::npos || Content::LabelOf(*component) == selector.Text().substr(hash + 1))
      return *component;
  }
  selector.Fail(fmt::format("'{}' has no {} {}", object.Path(), type.ShortName(), selector.Text()));
}

}  // namespace

void ContentReader::Read(const Node& node, const Type& type, void* value) {
  switch (type.GetKind()) {
    case Kind::Bool: return type.SetInteger(value, node.Flag());
    case Kind::Float: return type.SetNumber(value, node.Number());
    case Kind::Enum: return type.SetInteger(value, ReadEnum(node, type));
    case Kind::Reference: return type.Ops().point(value, ReadReference(node, *type.Element()));
    case Kind::List: return ReadList(node, type, value);
    case Kind::Pointer: return ReadPointer(node, type, value);
    case Kind::String: *static_cast<std::string*>(value) = node.Text(); return;
    case Kind::Any: *static_cast<Value*>(value) = ReadAny(node, *this); return;
    case Kind::Char:
    case Kind::Integer:
      type.SetInteger(value, node.Integer());
      // Reading the value back shows whether it was changed by storing it: 300 can't survive in an
      // 8-bit field.
      if (type.GetInteger(value) != node.Integer())
        node.Fail(fmt::format("{} doesn't fit a {}", node.Text(), type.Name()));
      return;
    case Kind::Optional:
      type.Resize(value, node.IsNull() ? 0 : 1);
      if (!node.IsNull()) Read(node, *type.Element(), type.At(value, 0));
      return;
    case Kind::Map:
      for (const auto& [key, item] : node.Entries()) Read(item, *type.Element(), type.Ops().entry(value, key.Text()));
      return;
    case Kind::Object:
    case Kind::Record:
      if (type.GetParser())
        type.GetParser()(value, node, *this);
      else
        ReadFields(node, type, value);
      // Runs after a custom parser as well as after plain fields, but not if either throws.
      if (type.Ops().afterDeserialize) type.Ops().afterDeserialize(value);
  }
}

void ContentReader::ReadFields(const Node& node, const Type& type, void* value,
                               std::initializer_list<std::string_view> except) {
  const std::span<const Field> fields = type.Fields();
  if (type.IsPositional() && node.IsList()) {
    if (node.Items().size() > fields.size())
      node.Fail(fmt::format("expected at most [{}]", Names(fields, &Field::name)));
    // A shorter list leaves the later fields as they were.
    for (std::size_t i = 0; i < node.Items().size(); ++i) Read(node.Items()[i], *fields[i].type, fields[i].In(value));
    return;
  }
  // One bad field doesn't keep the others from being read.
  std::vector<std::string> problems;
  for (const auto& [key, item] : node.Entries()) {
    if (std::ranges::find(except, key.Text()) != except.end()) continue;
    try {
      const Field* field = type.FindField(key.Text());
      if (!field) {
        key.Fail(fmt::format("{} has no field '{}'; it has: {}", type.Name().empty() ? "this record" : type.ShortName(),
                             key.Text(), Names(fields, &Field::name)));
      }
      Read(item, *field->type, field->In(value));
    } catch (const ContentError& error) {
      problems.emplace_back(error.what());
    }
  }
  // The messages already carry their places, so they are joined and thrown as one error once the
  // good fields are in.
  if (!problems.empty()) throw ContentError(fmt::to_string(fmt::join(problems, "\n")));
}

void ContentReader::ReadList(const Node& node, const Type& type, void* list) {
  const Type& element = *type.Element();
  type.Resize(list, 0);
  if (node.IsScalar() && node.Text() == "all" && element.GetKind() == Kind::Reference) {
    const std::vector<Asset*> assets = Assets::FindAll(*element.Element());
    type.Resize(list, assets.size());
    for (std::size_t i = 0; i < assets.size(); ++i) element.Ops().point(type.At(list, i), assets[i]);
    return;
  }
  // A lone scalar or map counts as a list of one, so `red` reads like `[red]`.
  const std::span<const Node> items = node.IsList() || node.IsNull() ? node.Items() : std::span(&node, 1);
  type.Resize(list, items.size());
  for (std::size_t i = 0; i < items.size(); ++i) Read(items[i], element, type.At(list, i));
}

void ContentReader::ReadPointer(const Node& node, const Type& type, void* pointer) {
  if (node.IsNull()) return type.Reset(pointer);
  // The last key, because an override adds its choice of type after the template's.
  const Node::Entry* last = node.IsMap() && !node.Entries().empty() ? &node.Entries().back() : nullptr;
  // A field of the element type wins over a type of the same name. `{radius: 2}` fills the element
  // type itself if that has such a field, while `{Sphere: {radius: 2}}` makes a Sphere if that
  // type is registered.
  const Type* named = last && !type.Element()->FindField(last->key.Text()) ? Type::Find(last->key.Text()) : nullptr;
  if (!named && type.Element()->IsAbstract()) {
    node.Fail(fmt::format("expected {{Type: {{...}}}} with a kind of {}", type.Element()->ShortName()));
  }
  const Type::Instance made = type.Emplace(pointer, named ? *named : *type.Element());
  Read(named ? last->value : node, *made.type, made.address);
}

Object* ContentReader::ReadReference(const Node& node, const Type& type) {
  if (node.IsNull()) return nullptr;
  if (!type.Ops().cast) node.Fail(fmt::format("content can't refer to a {}", type.Name()));
  if (node.IsMap()) return &Service<AssetStore>().MakeInline(node, type, *this);

  const std::string& text = node.Text();
  if (!type.IsA(TypeOf<Asset>())) {
    // "Door/Hinge:BoxCollider#lid" splits into the path "Door/Hinge" and the selector
    // "BoxCollider#lid". An empty path means the scope itself, so ":BoxCollider" picks a component
    // on the same object. Asset types skip this step, and a colon stays part of their name.
    const std::size_t colon = text.find(':');
    const std::string path = text.substr(0, colon);
    const Node selector = node.WithText(colon == text.npos ? "" : text.substr(colon + 1));
    constexpr std::string_view Templates = "templates/";
    if (path.starts_with(Templates)) {
      return &PickFrom(Content::LoadTemplate(node.WithText(path.substr(Templates.size()))), type, selector);
    }
    // Without a scope, the text is tried as an asset name straight away. Once an object is found,
    // a component missing from it is an error and no asset is looked for.
    if (Transform* found = _scope ? FindFrom(*_scope, path) : nullptr) {
      return &PickFrom(found->GetGameObject(), type, selector);
    }
  }
  if (Asset* asset = Assets::Find(type, text)) return asset;
  node.Fail(fmt::format("there is no {} '{}'", type.ShortName(), text));
}

}  // namespace Engine
