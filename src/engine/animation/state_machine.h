#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animated_value.h"
#include "engine/animation/motion.h"

namespace Engine {

/// An animator's states and transitions, bound to the objects they move.
struct StateMachine {
  struct Parameter {
    enum class Kind { Bool, Float, Trigger };

    Kind kind = Kind::Bool;
    float initial = 0;
    float value = 0;
  };

  struct Condition {
    enum class Test { Set, Unset, Above, Below };

    std::string parameter;
    Test test = Test::Set;
    float threshold = 0;
  };

  struct Transition {
    std::vector<int> from;  ///< Empty for any state.
    int to = 0;
    std::vector<Condition> conditions;
    bool atEnd = false;  ///< Waits until the state has played through.
  };

  /// A call at a fraction of a state's length.
  struct Step {
    float time = 0;
    std::function<void()> call;
  };

  struct State {
    std::string name;
    float length = 1;  ///< In seconds.
    bool loops = true;
    std::string offset;                         ///< The parameter that says how far into its length it starts.
    std::map<int, Motion> motions;              ///< By index among `values`.
    std::map<int, std::vector<Step>> switches;  ///< By index among `restorers`.
    std::vector<Step> events;
  };

  /// References are looked up from `scope`. Throws `ContentError`.
  static StateMachine Read(const Node& description, GameObject& scope);

  std::optional<int> FindState(std::string_view name) const;

  std::map<std::string, Parameter, std::less<>> parameters;
  std::vector<State> states;  ///< It starts in the first.
  std::vector<Transition> transitions;
  std::vector<AnimatedValue> values;
  /// For each thing that changes in steps, what puts it back.
  std::vector<std::function<void()>> restorers;
  float mixDuration = 0;
};

}  // namespace Engine
