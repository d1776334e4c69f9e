/*
 * Turns calls written in content, such as `Door.Open($0, 2)`, into `WiredCall` records and runs
 * them. `ReadCall` splits the text, finds the candidate targets and lets a `CallReader` try each
 * one until a method fits. Literals are converted while reading, but `$0` to `$9` stand for the
 * event's own arguments and are only type-checked then. `Invoke` fills those in and looks the
 * method up again by the types it now has.
 */
#include "engine/scene/wired_event.h"

#include "engine/scene/game_object.h"

namespace Engine {
namespace {

/// Reads the arguments of one written call, for whichever method fits them.
class CallReader {
 public:
  CallReader(const Node& arguments, ContentReader& reader, std::span<const Type* const> given)
      : _arguments(arguments.Items()), _reader(reader), _given(given) {
    for (const Node& argument : _arguments) {
      const std::string_view text = argument.IsScalar() && !argument.IsQuoted() ? argument.Text() : std::string_view();
      // Gives `$1` the index 1 and a literal -1. In quotes, "$1" is plain text.
      const int index = text.size() == 2 && text[0] == '$' ? text[1] - '0' : -1;
      // With no event types given, as in `Describe`, even `$0` is refused.
      if (index >= std::ssize(given)) argument.Fail(fmt::format("this event has no argument {}", text));
      _remap.push_back(index);
    }
  }

  std::optional<WiredCall> Bind(Object& target, const std::string& name) {
    const Type& type = target.GetType();
    // What the literals are by themselves decides first, so that 1 prefers an integer and "1" a text.
    std::vector<const Type*> natural;
    for (std::size_t i = 0; i < _arguments.size(); ++i) {
      natural.push_back(_remap[i] >= 0 ? _given[_remap[i]] : NaturalType(_arguments[i]));
    }
    if (std::ranges::find(natural, nullptr) == natural.end()) {
      // A method found this way settles it for this target: if reading then fails, the other
      // overloads aren't tried.
      if (const Method* method = type.FindMethod(name, natural)) return Read(target, *method);
    }
    for (const Method& method : type.Methods()) {
      if (method.name != name || method.parameters.size() != _arguments.size()) continue;
      if (auto call = Read(target, method)) return call;
    }
    return std::nullopt;
  }

  const std::string& LastProblem() const { return _problem; }

 private:
  const Type* NaturalType(const Node& node) const {
    if (!node.IsScalar()) return nullptr;
    const Type* type = _reader.Read<Value>(node).GetType();
    // Unquoted text has no type of its own; the parameter decides how to read it.
    return type == &TypeOf<std::string>() && !node.IsQuoted() ? nullptr : type;
  }

  Value ReadArgument(const Node& node, const Type& type) const {
    if (type.GetKind() == Type::Kind::Any) return _reader.Read<Value>(node);
    if (type.GetKind() == Type::Kind::Object || type.IsAbstract()) {
      return Value::OfObject(type, _reader.ReadReference(node, type));
    }
    std::shared_ptr<void> box = type.New();
    _reader.Read(node, type, box.get());
    return Value::OfBox(type, std::move(box));
  }

  std::optional<WiredCall> Read(Object& target, const Method& method) {
    WiredCall call{target, method.name, {}, _remap};
    try {
      for (std::size_t i = 0; i < _arguments.size(); ++i) {
        const Type& parameter = *method.parameters[i];
        if (_remap[i] >= 0 && !parameter.Accepts(*_given[_remap[i]])) return std::nullopt;
        // An empty value holds the place of an event argument, so that `arguments` and `remap`
        // stay in step.
        call.arguments.push_back(_remap[i] >= 0 ? Value() : ReadArgument(_arguments[i], parameter));
      }
    } catch (const ContentError& error) {
      // Kept for the final message, since a later overload or target may still fit.
      _problem = fmt::format(" ({})", error.what());
      return std::nullopt;
    }
    return call;
  }

  // Only a view: the nodes in `ReadCall` must outlive this reader.
  std::span<const Node> _arguments;
  ContentReader& _reader;
  std::span<const Type* const> _given;
  std::vector<int> _remap;
  std::string _problem;
};

WiredCall ReadCall(const Node& node, ContentReader& reader, std::span<const Type* const> given) {
  const std::string& text = node.Text();
  const std::size_t open = text.find('(');
  if (open != text.npos && !text.ends_with(')'))
    node.Fail(fmt::format("expected Target.Method(...), found '{}'", text));
  const std::string head = text.substr(0, open);
  // Only the part before the bracket is searched, so the dot in an argument such as 1.5 doesn't
  // count. For `Door.Open` it is at 4, giving the target `Door` and the method `Open`.
  const std::size_t dot = head.rfind('.');
  const std::string name = head.substr(dot + 1);
  const Node arguments =
      open == text.npos ? Node() : node.ParseEmbedded("[" + text.substr(open + 1, text.size() - open - 2) + "]");

  const bool onSelf = dot == head.npos || dot == 0;
  Object* named = reader.ReadReference(node.WithText(onSelf ? "." : head.substr(0, dot)), TypeOf<Object>());
  std::vector<Object*> targets;
  if (auto* object = dynamic_cast<GameObject*>(named)) {
    // The object itself first, so that SetActive means the same on every object.
    targets = {object, &object->GetTransform()};
    // Components come between the object and its transform; the first target that fits wins, so
    // component order matters when two share a method name.
    targets.insert(targets.begin() + 1, object->Behaviours().begin(), object->Behaviours().end());
  } else if (named) {
    targets = {named};
  }

  CallReader call(arguments, reader, given);
  for (Object* target : targets) {
    if (auto bound = call.Bind(*target, name)) return *bound;
  }
  node.Fail(fmt::format("no method fits the call '{}'{}", text, call.LastProblem()));
}

}  // namespace

void WiredCall::Describe(TypeBuilder<WiredCall>& type) {
  type.Field("target", &WiredCall::target)
      .Field("method", &WiredCall::method)
      .Field("arguments", &WiredCall::arguments)
      .Field("remap", &WiredCall::remap)
      .Parse([](WiredCall& call, const Node& node, ContentReader& reader) { call = ReadCall(node, reader, {}); });
}

std::vector<WiredCall> WiredCall::ReadAll(const Node& node, ContentReader& reader, std::span<const Type* const> given) {
  std::vector<WiredCall> calls;
  for (const Node& call : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
    calls.push_back(ReadCall(call, reader, given));
  }
  return calls;
}

Value WiredCall::Invoke(std::span<const Value> given) const {
  if (!target || method.empty()) return {};
  // A copy, so that the stored arguments stay ready for the next call. With `remap` {0, -1},
  // stored {empty, 2} and `true` given, it becomes {true, 2}.
  std::vector<Value> values = arguments;
  std::vector<const Type*> types;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i < remap.size() && remap[i] >= 0 && remap[i] < std::ssize(given)) values[i] = given[remap[i]];
    types.push_back(values[i].GetType());
  }
  const Method* found = target->GetType().FindMethod(method, types);
  return found ? found->Call(AddressOf(*target), values) : Value();
}

}  // namespace Engine
