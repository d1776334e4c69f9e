/*
 * Turns expanded descriptions into objects in two stages: `Builder::Create` makes the tree and
 * attaches the components, queuing the fields of each, and `Builder::Finish` then works through
 * that queue. Scenes and templates both take this route, and a template is kept after its first
 * load. The `Loaded` service holds what the builds share. Entries, fields and hooks run inside
 * `Attempt`, so a bad one is logged and its neighbours still load.
 */
#include "engine/content/loader.h"

#include "engine/content/asset_store.h"
#include "engine/content/templates.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

using Kind = Type::Kind;

struct Loaded {
  TemplateExpander expander;
  std::map<std::string, Ref<GameObject>> templates;
  std::unordered_map<const Object*, std::string> labels;
  std::set<const Type*> usedTypes;
};

std::set<const std::type_info*>& TypesMadeInCode() {
  static std::set<const std::type_info*> types;
  return types;
}

/// Makes every object and component first and reads their fields afterwards, so that references can point anywhere.
class Builder {
 public:
  explicit Builder(Scene* scene) : _scene(scene) {}
  Builder(const Builder&) = delete;
  // Labels last as long as the builder, which covers the whole of `Finish`, where selectors such
  // as "BoxCollider#lid" are looked up through `LabelOf`. Erasing them also keeps a later object
  // at the same address from inheriting a label.
  ~Builder() {
    for (const Pending& pending : _pending) Service<Loaded>().labels.erase(pending.behaviour);
  }

  // Children are made by recursion through `Apply`. Each entry has its own `Attempt`, so the
  // object is returned even if some of its entries fail.
  GameObject& Create(const Node& description, Transform* parent) {
    GameObject& object = Service<World>().NewObject("GameObject", _scene, parent);
    for (const Node::Entry& entry : description.Entries()) {
      Content::Attempt(entry.key, [&] { Apply(object, entry.key, entry.value); });
    }
    return object;
  }

  // Each pass covers all the components before the next begins. Fields come first, because
  // `FillReferences` leaves alone what content has set. `OnLoad` then runs with everything read
  // and filled, and verification comes last so that it judges the values as `OnLoad` left them.
  void Finish() const {
    for (const Pending& each : _pending) {
      Content::Attempt(each.key, [&] {
        Behaviour& behaviour = *each.behaviour;
        ContentReader(&behaviour.GetGameObject()).Read(each.fields, behaviour.GetType(), AddressOf(behaviour));
      });
    }
    for (const Pending& each : _pending) Content::FillReferences(*each.behaviour);
    for (const Pending& each : _pending) Content::Attempt(each.key, [&] { each.behaviour->OnLoad(); });
    Findings findings;
    for (const Pending& each : _pending) {
      Content::Verify(*each.behaviour, each.fields.IsMap() ? each.fields : each.key, findings);
    }
  }

 private:
  struct Pending {
    Behaviour* behaviour;
    Node key, fields;
  };

  void Apply(GameObject& object, const Node& key, const Node& value) {
    const std::string& name = key.Text();
    Transform& transform = object.GetTransform();
    ContentReader reader;
    // A capital first letter marks a component. The cast is needed because `isupper` is undefined
    // for the negative values that a plain `char` can have.
    if (!name.empty() && std::isupper(static_cast<unsigned char>(name[0]))) {
      AddComponent(object, key, value);
    } else if (name == "name") {
      object.SetName(value.Text());
    } else if (name == "position") {
      transform.SetLocalPosition(reader.Read<Vec3>(value));
    } else if (name == "rotation") {
      // A single number turns about z: 90 becomes (0, 0, 90).
      transform.SetLocalEulerAngles(value.IsScalar() ? Vec3(0, 0, value.Number()) : reader.Read<Vec3>(value));
    } else if (name == "scale") {
      // Starts from 1 so that an axis the reader doesn't write keeps its size instead of dropping
      // to zero.
      Vec3 scale(1);
      reader.Read(value, scale);
      transform.SetLocalScale(scale);
    } else if (name == "active") {
      World::SetActiveQuietly(object, value.Flag());
    } else if (name == "layer") {
      if (Layers::Find(value.Text()) < 0) value.Fail(fmt::format("unknown layer '{}'", value.Text()));
      object.SetLayer(Layers::Find(value.Text()));
    } else if (name == "tag") {
      object.SetTag(value.Text());
    } else if (name == "doNotSave") {
      object.SetDoNotSave(value.Flag());
    } else if (name == "children") {
      for (const Node& child : value.Items()) Create(child, &transform);
    } else {
      key.Fail(
          fmt::format("unknown key '{}': expected a component, name, position, rotation, scale, active, layer, "
                      "tag, doNotSave, template, with or children",
                      name));
    }
  }

  void AddComponent(GameObject& object, const Node& key, const Node& fields) {
    const Type& type = Content::TypeNamed(key);
    std::unique_ptr<Object> made = type.GetKind() == Kind::Object ? type.NewObject() : nullptr;
    // `made` is null for a type of another kind, and the cast then gives null as well, so one test
    // covers both cases. When `Fail` throws, `made` still owns the object and frees it.
    if (!dynamic_cast<Behaviour*>(made.get())) key.Fail(fmt::format("'{}' is not a component", type.Name()));
    Behaviour& behaviour =
        Service<World>().Attach(object, std::unique_ptr<Behaviour>(static_cast<Behaviour*>(made.release())));
    _pending.push_back({&behaviour, key, fields});
    Service<Loaded>().usedTypes.insert(&type);
    if (const std::size_t hash = key.Text().find('#'); hash != std::string::npos) {
      Service<Loaded>().labels[&behaviour] = key.Text().substr(hash + 1);
    }
  }

  Scene* _scene;
  std::vector<Pending> _pending;
};

bool IsEmpty(const Type& type, const void* value) {
  switch (type.GetKind()) {
    case Kind::Reference: return !type.Ops().target(value);
    case Kind::String: return static_cast<const std::string*>(value)->empty();
    case Kind::List:
    case Kind::Optional: return type.Count(value) == 0;
    case Kind::Pointer: return !type.Pointee(value).type;
    default: return false;
  }
}

// Walks into list elements, the value of an optional, the pointee and nested fields, so a required
// field deep inside a record is found too.
void FindMissing(const Type& type, const void* value, Findings& findings) {
  if (type.GetKind() == Kind::List || type.GetKind() == Kind::Optional) {
    for (std::size_t i = 0; i < type.Count(value); ++i) FindMissing(*type.Element(), type.At(value, i), findings);
  } else if (type.GetKind() == Kind::Pointer) {
    if (const Type::Instance pointee = type.Pointee(value); pointee.type) {
      FindMissing(*pointee.type, pointee.address, findings);
    }
  }
  for (const Field& field : type.Fields()) {
    if ((field.marks & Required) && IsEmpty(*field.type, field.In(value))) {
      findings.Report(fmt::format("the required field '{}' is empty", field.name));
    }
    FindMissing(*field.type, field.In(value), findings);
  }
}

// Points a reference, or a list of them, at matching components around the behaviour. Marks are
// tried in the order self, children, parents, and a later one counts only while nothing is found:
// with `FromSelf | FromParents`, a match on the object itself keeps the parents out, even for a
// list.
void Fill(Behaviour& behaviour, const Field& field, void* value) {
  struct Search {
    const Type& wanted;
    bool all;
    std::vector<Object*> found;
  };
  const bool isList = field.type->GetKind() == Kind::List;
  const Type& reference = isList ? *field.type->Element() : *field.type;
  if (reference.GetKind() != Kind::Reference) return;
  Search search{*reference.Element(), isList};
  // Captures nothing and gets its search through `state`. It returns true once a single reference
  // has its match, and false throughout for a list, which gathers every match.
  const Detail::Visitor visitor = [](Component& component, void* state) {
    auto& [wanted, all, found] = *static_cast<Search*>(state);
    if (wanted.Ops().cast(&component)) found.push_back(&component);
    return !all && !found.empty();
  };
  for (const auto& [mark, reach] : {std::pair{FromSelf, Detail::Reach::Self},
                                    {FromChildren, Detail::Reach::Children},
                                    {FromParents, Detail::Reach::Parents}}) {
    if ((field.marks & mark) && search.found.empty()) {
      Detail::Visit(behaviour.GetGameObject(), reach, Inactive::Include, visitor, &search);
    }
  }
  if (isList) field.type->Resize(value, search.found.size());
  for (std::size_t i = 0; i < search.found.size(); ++i) {
    reference.Ops().point(isList ? field.type->At(value, i) : value, search.found[i]);
  }
}

}  // namespace

bool Detail::NoteMadeInCode(const std::type_info& type) { return TypesMadeInCode().insert(&type).second; }

namespace Content {

std::string ScenePath(std::string_view name) {
  // "intro" gives "scenes/intro.yaml", while "tests/intro.yaml" is already a path and stays as it
  // is.
  return name.ends_with(".yaml") ? std::string(name) : fmt::format("scenes/{}.yaml", name);
}

std::vector<Node> ReadScene(const std::string& path) {
  std::vector<Node> objects;
  const Node scene = ReadYaml(path);
  for (const Node& object : scene.Items()) {
    Attempt(object, [&] { objects.push_back(Service<Loaded>().expander.Expand(object)); });
  }
  return objects;
}

void Build(std::span<const Node> objects, Scene* scene) {
  // One builder serves all the roots, so fields are read once the last root exists and references
  // between roots can be resolved.
  Builder builder(scene);
  for (const Node& object : objects) builder.Create(object, nullptr);
  builder.Finish();
}

GameObject& LoadTemplate(const Node& name) {
  Loaded& loaded = Service<Loaded>();
  // A `std::map` keeps this reference valid while nested loads add other templates.
  Ref<GameObject>& root = loaded.templates[name.Text()];
  if (!root) {
    Builder builder(nullptr);
    // The root is stored before `Finish` reads any fields, so a template that refers to itself,
    // directly or through another, gets this object instead of being built again without end. If
    // the expansion throws, the entry stays null and the next call tries again.
    root = builder.Create(loaded.expander.ExpandTemplate(name), nullptr);
    builder.Finish();
  }
  return *root;
}

Ref<GameObject> LoadTemplate(std::string_view name) {
  Ref<GameObject> root;
  Attempt({}, [&] { root = LoadTemplate(Node().WithText(std::string(name))); });
  return root;
}

Node ReadTemplate(std::string_view name) {
  return Service<Loaded>().expander.ExpandTemplate(Node().WithText(std::string(name)));
}

const Type& TypeNamed(const Node& key) {
  const std::string name = key.Text().substr(0, key.Text().find('#'));
  const Type* type = Type::Find(name);
  if (!type) key.Fail(fmt::format("unknown type '{}' (if two types share that name, write it in full)", name));
  return *type;
}

// The view points into the label table and is valid until the builder that made the component is
// gone. A component without a label gives an empty view.
std::string_view LabelOf(const Object& component) {
  const auto& labels = Service<Loaded>().labels;
  const auto found = labels.find(&component);
  return found != labels.end() ? found->second : std::string_view();
}

void FillReferences(Behaviour& behaviour) {
  for (const Field& field : behaviour.GetType().Fields()) {
    void* value = field.In(AddressOf(behaviour));
    if ((field.marks & (FromSelf | FromChildren | FromParents)) && IsEmpty(*field.type, value)) {
      Fill(behaviour, field, value);
    }
  }
}

void Verify(const Object& object, const Node& origin, Findings& findings) {
  FindMissing(object.GetType(), AddressOf(object), findings);
  if (Runtime::Current().Options().checkContent) Attempt(origin, [&] { object.Check(findings); });
  for (const std::string& problem : findings.Take()) Log::Error("{}: {}: {}", origin.Where(), object.Path(), problem);
}

// A `ContentError` carries its place in its own text, so `origin` is printed just for other
// exceptions.
void Attempt(const Node& origin, const std::function<void()>& load) {
  try {
    load();
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  } catch (const std::exception& error) {
    Log::Error("{}: {}", origin.Where(), error.what());
  }
}

void CheckEverything() {
  Service<AssetStore>().LoadEverything();
  for (const std::string& scene : List("scenes", ".yaml")) {
    Attempt({}, [&] { Service<World>().UnloadScene(Service<World>().BuildScene(scene)); });
  }
  // A template that others extend or nest may be incomplete on its own, and is checked through them.
  std::vector<std::string> readable;
  for (const std::string& name : List("templates", ".yaml")) {
    Attempt({}, [&] {
      ReadTemplate(name);
      readable.push_back(name);
    });
  }
  // This needs a second loop, because whether others use a template can't be settled until all
  // have been expanded. One that failed above isn't in `readable`, so its mistake isn't logged
  // again here.
  for (const std::string& name : readable) {
    if (!Service<Loaded>().expander.IsUsed(name)) LoadTemplate(name);
  }
}

std::vector<std::pair<std::string, Ref<GameObject>>> LoadedTemplates() {
  std::vector<std::pair<std::string, Ref<GameObject>>> loaded;
  for (const auto& [name, root] : Service<Loaded>().templates) {
    // A template that failed to expand has left a null entry in the map.
    if (root) loaded.emplace_back(name, root);
  }
  return loaded;
}

std::vector<const Type*> UnusedComponents() {
  std::set<const Type*> used = Service<Loaded>().usedTypes;
  for (const std::type_info* info : TypesMadeInCode()) used.insert(Type::Find(*info));
  std::vector<const Type*> unused;
  for (const Type* type : Type::All()) {
    // A base counts as used when a type derived from it is. `other` can be null, because the
    // lookup of a type noted by code may find nothing.
    const auto derives = [&](const Type* other) { return other && other->IsA(*type); };
    if (type->IsA(TypeOf<Behaviour>()) && type->Ops().create && std::ranges::none_of(used, derives)) {
      unused.push_back(type);
    }
  }
  return unused;
}

}  // namespace Content
}  // namespace Engine
