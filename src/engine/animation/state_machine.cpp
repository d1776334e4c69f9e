/*
 * Builds a state machine from its description and binds it to the objects it moves. Parameters and
 * state names are read first, so that transitions and state bodies can refer to them in any order.
 * Each remaining line of a state is bound either to animated values or to a switch in steps that
 * has a restorer. States share these bindings through indices into the machine's lists.
 */
#include "engine/animation/state_machine.h"

#include <sstream>

#include "engine/animation/motion_reader.h"

namespace Engine {
namespace {

using namespace Notation;

// Holds the machine while it is being built. Read moves it out at the end, so a reader serves for
// one description only.
class MachineReader {
 public:
  explicit MachineReader(GameObject& scope) : _reader(&scope) {}

  StateMachine Read(const Node& description) {
    _machine.mixDuration = ReadFloat(description["mix"]);
    // Has to come first, since conditions and offsets are checked against the known parameters.
    for (const auto& [name, initial] : description["parameters"].Entries()) ReadParameter(name.Text(), initial);

    const auto states = description["states"].Entries();
    if (states.empty()) description.Fail("an animator needs states");
    // All states are added before any is filled in, so names resolve to final indices and the
    // reference that ReadState holds isn't invalidated by a growing vector.
    for (const auto& [name, state] : states) _machine.states.push_back({name.Text()});
    for (const Node& transition : OneOrMany(description["transitions"])) ReadTransition(transition);
    for (int index = 0; index < std::ssize(states); ++index) ReadState(states[index].value, index);
    return std::move(_machine);
  }

 private:
  using State = StateMachine::State;

  /// What the key of a line moves: some values, or else one thing that changes in steps.
  struct Binding {
    // Indices into the machine's values; empty for a thing that changes in steps.
    std::vector<int> values;
    int restorer = 0;
    // Makes the call for one step from that step's node. Empty for values that move smoothly,
    // which is how ReadLine tells the two apart.
    std::function<std::function<void()>(const Node&)> setter;
  };

  void ReadParameter(const std::string& name, const Node& initial) {
    using enum StateMachine::Parameter::Kind;
    auto& parameter = _machine.parameters[name];
    if (initial.Text() == "trigger") {
      parameter = {Trigger};
    } else {
      // The initial value decides the kind: `0` makes a Float, while a flag makes a Bool.
      parameter.kind = initial.IsNumber() ? Float : Bool;
      parameter.value = parameter.initial = initial.IsNumber() ? ReadFloat(initial) : initial.Flag();
    }
  }

  const std::string& Known(const std::string& parameter, const Node& where) const {
    if (!_machine.parameters.contains(parameter)) where.Fail(fmt::format("unknown parameter '{}'", parameter));
    return parameter;
  }

  int StateOf(const Node& name) const {
    const auto state = _machine.FindState(name.Text());
    if (!state) name.Fail(fmt::format("unknown state '{}'", name.Text()));
    return *state;
  }

  StateMachine::Condition ReadCondition(const Node& node) const {
    using enum StateMachine::Condition::Test;
    // Words are split at white space, so `speed > 2` is a comparison but `speed>2` is taken for a
    // single parameter name.
    std::istringstream words(node.Text());
    std::string first, second, third;
    words >> first >> second >> third;
    if (second.empty()) return {Known(first, node), Set};
    if (first == "not") return {Known(second, node), Unset};
    if (third.empty() || (second != ">" && second != "<"))
      node.Fail("a condition is NAME, not NAME, NAME > N or NAME < N");
    return {Known(first, node), second == ">" ? Above : Below, ReadFloat(node.WithText(third))};
  }

  void ReadTransition(const Node& node) {
    RejectOtherKeys(node, {"from", "to", "when", "atEnd"});
    if (!node.Find("to")) node.Fail("a transition needs 'to'");
    StateMachine::Transition transition{.to = StateOf(node["to"])};
    for (const Node& state : OneOrMany(node["from"])) transition.from.push_back(StateOf(state));
    for (const Node& condition : OneOrMany(node["when"])) transition.conditions.push_back(ReadCondition(condition));
    // A transition without conditions waits for the end by default, as nothing else would hold it
    // back. One with conditions waits only if `atEnd` says so.
    transition.atEnd = node.Find("atEnd") ? node["atEnd"].Flag() : transition.conditions.empty();
    _machine.transitions.push_back(std::move(transition));
  }

  void ReadState(const Node& node, int index) {
    State& state = _machine.states[index];
    for (const auto& [key, value] : node.Entries()) {
      const std::string& word = key.Text();
      if (word == "length") {
        state.length = ReadPositive(value, 1);
      } else if (word == "once") {
        state.loops = !value.Flag();
      } else if (word == "offset") {
        state.offset = Known(value.Text(), value);
      } else if (word == "next") {
        // A state with a successor has to end, so `next` also stops it from looping. Its
        // transition lands behind those of the `transitions` section.
        state.loops = false;
        _machine.transitions.push_back({.from = {index}, .to = StateOf(value), .atEnd = true});
      } else if (word == "events") {
        for (const auto& [time, calls] : ReadSteps(value)) {
          // The event is read here and kept inside the call, so a fault in it appears while
          // reading and not when the state plays.
          state.events.push_back({time, [event = _reader.Read<WiredEvent<>>(calls)] { event.RaiseGuarded(); }});
        }
      } else {
        // Any other key is taken for something to move, so a misspelt option such as `lenght`
        // fails as an unknown channel.
        ReadLine(key, value, state);
      }
    }
  }

  void ReadLine(const Node& key, const Node& value, State& state) {
    // A key used by several states is bound once. They all drive the same value index, and one
    // restorer covers the thing they switch.
    if (!_bindings.contains(key.Text())) _bindings.emplace(key.Text(), Bind(key));
    const Binding& binding = _bindings.at(key.Text());
    // A key may cover several numbers; the line is then read once for each, with that value's own
    // `readKey`.
    for (const int index : binding.values) {
      const Motion& motion = state.motions[index] = ReadMotion(value, _machine.values[index].readKey).motion;
      if (motion.HasLeader()) value.Fail("only skeletons can follow and trail");
    }
    if (!binding.setter) return;
    for (const auto& [time, step] : ReadSteps(value))
      state.switches[binding.restorer].push_back({time, binding.setter(step)});
  }

  /// The key is `[OBJECT.]channel`, `[OBJECT.]active` or `OBJECT:Component.field[.part]`.
  Binding Bind(const Node& key) {
    const std::string& text = key.Text();
    // `Lamp:Light.color.a` is cut at the first dot after the colon, into the component
    // `Lamp:Light` and the member path `color.a`.
    if (const size_t colon = text.find(':'); colon != std::string::npos) {
      const size_t dot = text.find('.', colon);
      if (dot == std::string::npos) key.Fail(fmt::format("'{}' names no field", text));
      return BindMember(*_reader.Read<Ref<Component>>(key.WithText(text.substr(0, dot))), text.substr(dot + 1), key);
    }

    // Here the last dot divides, so everything before it names the object: `Arm.Hand.active`
    // switches `Arm.Hand`.
    const size_t dot = text.rfind('.');
    const bool own = dot == std::string::npos;
    const Ref<GameObject> object =
        own ? Ref(_reader.Scope()) : _reader.Read<Ref<GameObject>>(key.WithText(text.substr(0, dot)));
    const std::string channel = own ? text : text.substr(dot + 1);
    if (channel == "active") {
      const auto setter = [object](bool active) {
        return [=] {
          // Tested when the call runs, because the object may be gone by then.
          if (object) object->SetActive(active);
        };
      };
      // The restorer captures whether the object is active now, during reading, and returns it to
      // that.
      return Stepped(setter(object->ActiveSelf()), [=](const Node& step) { return setter(step.Flag()); });
    }
    const auto value = AnimatedValue::OfTransform(object->GetTransform(), channel);
    if (!value) key.Fail(fmt::format("unknown channel '{}'", channel));
    return Smooth({*value});
  }

  Binding BindMember(Component& component, const std::string& path, const Node& key) {
    const size_t dot = path.find('.');
    const AnimatedMember member(component, path.substr(0, dot), key);
    const auto numbers = member.Numbers(dot == std::string::npos ? "" : path.substr(dot + 1), key);
    // A member that yields numbers moves smoothly; one without changes in steps.
    if (!numbers.empty()) return Smooth(numbers);
    // The setter holds `this` and must not outlive the reader. It stays in the bindings, and only
    // the calls it returns go into the machine.
    return Stepped(member.Restorer(), [this, member](const Node& step) { return member.Setter(step, _reader); });
  }

  Binding Smooth(const std::vector<AnimatedValue>& values) {
    Binding binding;
    for (const AnimatedValue& value : values) {
      binding.values.push_back(static_cast<int>(_machine.values.size()));
      _machine.values.push_back(value);
    }
    return binding;
  }

  Binding Stepped(std::function<void()> restorer, decltype(Binding::setter) setter) {
    _machine.restorers.push_back(std::move(restorer));
    // The restorer was just added, so it is the last: with two already present, the new one gets
    // index 2.
    return {.restorer = static_cast<int>(_machine.restorers.size()) - 1, .setter = std::move(setter)};
  }

  ContentReader _reader;
  StateMachine _machine;
  std::map<std::string, Binding> _bindings;
};

}  // namespace

StateMachine StateMachine::Read(const Node& description, GameObject& scope) {
  return MachineReader(scope).Read(description);
}

std::optional<int> StateMachine::FindState(std::string_view name) const {
  // Of two states with the same name, the first is found.
  const auto found = std::ranges::find(states, name, &State::name);
  if (found == states.end()) return std::nullopt;
  return static_cast<int>(found - states.begin());
}

}  // namespace Engine
