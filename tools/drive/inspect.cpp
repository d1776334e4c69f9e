/*
 * Looks into the running game by text and hands text back. A path picks objects through
 * FindObjects, or an asset, and the member or call written after it is read or invoked there. Read
 * gives the value as text, which Satisfies then compares with what was wanted, so the comparison
 * needs to know nothing of the object. Call and Tree use the same kind of path.
 */
#include "inspect.h"

#include <charconv>
#include <map>

#include "playthrough.h"
#include "sight.h"

namespace Drive {

using namespace Engine;

namespace {

// The whole text must be a number: "12px", an empty text and "+5", whose plus from_chars rejects,
// give nothing.
std::optional<double> AsNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

void Print(const GameObject& object, int depth, std::string& out) {
  const Vec3 position = object.GetTransform().Position();
  // The empty text padded to depth * 2 makes the indent: six spaces at depth 3.
  out += fmt::format("{:{}}{}{} ({:.2f}, {:.2f})", "", depth * 2, object.Name(),
                     object.ActiveSelf() ? "" : " [inactive]", position.x, position.y);
  for (const Behaviour* behaviour : object.Behaviours()) out += fmt::format(" {}", behaviour->GetType().ShortName());
  out += '\n';
  for (const Transform* child : object.GetTransform().ChildSpan()) Print(child->GetGameObject(), depth + 1, out);
}

}  // namespace

std::string Read(const std::string& path, const std::string& member) {
  const std::vector<Ref<GameObject>> objects = FindObjects(path);
  if (member == "count") {
    return std::to_string(std::ranges::count_if(objects, [](const GameObject* o) { return o->ActiveInHierarchy(); }));
  }
  if (member.starts_with("drawn.")) {
    for (const GameObject* object : objects) {
      if (const std::optional<Rect> area = DrawnArea(*object)) {
        // The first object with a drawn area answers. An unknown part such as "drawn.z" finds
        // nothing in the map and ends in the throw below.
        const std::map<std::string, float, std::less<>> parts = {{"drawn.x", area->Center().x},
                                                                 {"drawn.y", area->Center().y},
                                                                 {"drawn.width", area->width},
                                                                 {"drawn.height", area->height}};
        if (const auto part = parts.find(member); part != parts.end()) return fmt::format("{:.1f}", part->second);
      }
    }
    throw Failure(fmt::format("'{}' has no picture drawn, or no {}", path, member));
  }
  // A type's name may hold dots itself, as "CrossPromo.CornerBanner.CanShow" does: the longest one that names a type.
  std::size_t dot = member.find('.');
  const Type* type = dot != member.npos ? Type::Find(member.substr(0, dot)) : nullptr;
  // For "CrossPromo.CornerBanner.CanShow" the first dot is at 10 and the next at 23. If the text
  // before 23 names a type, dot moves there and the field is "CanShow". Without any dot, dot + 1
  // wraps to 0, but the condition ends the loop at once.
  for (std::size_t next = member.find('.', dot + 1); dot != member.npos && next != member.npos;
       next = member.find('.', next + 1)) {
    if (const Type* longer = Type::Find(member.substr(0, next))) type = longer, dot = next;
  }
  const std::string field = type ? member.substr(dot + 1) : member;
  const Type& ofObject = TypeOf<GameObject>();
  for (GameObject* object : objects) {
    // Without a type in front, the first part of the member must be a property of GameObject
    // itself; components are searched only by type.
    if (type == &ofObject || (!type && ofObject.FindProperty(member.substr(0, dot)))) {
      return ReadMember(*object, field).ToText();
    }
    for (Component* component : object->GetComponents<Component>()) {
      if (type && component->GetType().IsA(*type)) return ReadMember(*component, field).ToText();
    }
  }
  if (Asset* asset = Assets::Find<Asset>(path)) return ReadMember(*asset, field).ToText();
  throw Failure(objects.empty() ? fmt::format("there is no object or asset '{}'", path)
                                : fmt::format("'{}' has no {}", path, member));
}

bool Satisfies(const std::string& actual, std::string_view wanted) {
  if (wanted.starts_with('~')) return actual.find(wanted.substr(1)) != actual.npos;
  // The rest is judged afresh, so "!=~gold" means that the text doesn't contain "gold".
  if (wanted.starts_with("!=")) return !Satisfies(actual, wanted.substr(2));
  const std::string_view relation = wanted.substr(0, wanted.find_first_not_of("<>="));
  const std::optional<double> a = AsNumber(actual), b = AsNumber(wanted.substr(relation.size()));
  // Text is compared with the whole of wanted, relation included, so ">abc" matches only ">abc"
  // itself.
  if (!a || !b) return actual == wanted;
  // Near equality is settled first: 5.0004 satisfies "5" and ">=5", but not ">5".
  if (std::abs(*a - *b) < 1e-3) return relation.empty() || relation.ends_with('=');
  return relation.starts_with(*a < *b ? '<' : '>');
}

void Call(const std::string& path, const std::string& call) {
  const Ref<Asset> asset = Assets::Find<Asset>(path);
  const std::string method = call.substr(0, call.find('('));
  // An asset gets the call only if its type has the method; otherwise the path is tried as that of
  // an object.
  if (asset && std::ranges::count(asset->GetType().Methods(), method, &Method::name) > 0) {
    ContentReader().Read<WiredCall>(Node().WithText(path + "." + call)).Invoke();
    return;
  }
  const std::vector<Ref<GameObject>> objects = FindObjects(path);
  if (objects.empty()) throw Failure(fmt::format("there is no object, or asset with that method, '{}'", path));
  ContentReader(objects.front()).Read<WiredCall>(Node().WithText(call)).Invoke();
}

std::string Tree(const std::string& path) {
  std::string out;
  if (!path.empty()) {
    for (const GameObject* object : FindObjects(path)) Print(*object, 0, out);
    return out;
  }
  std::vector<Ref<Scene>> scenes = Scenes::All();
  scenes.emplace_back(Scenes::Persistent());
  for (const Scene* scene : scenes) {
    out += scene->Name() + ":\n";
    for (const GameObject* root : scene->Roots()) Print(*root, 1, out);
  }
  return out;
}

}  // namespace Drive
