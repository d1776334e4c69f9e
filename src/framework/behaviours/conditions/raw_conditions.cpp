/*
 * Evaluates conditions written as text: a subject, a property, a comparison, a value and sometimes
 * an extra word. Check parses the text, picks the source or target object, obtains a reading
 * through the property table and lets the Condition overload for that kind of reading compare it.
 * FindMistake uses the same parser and table while content loads, so that a bad condition is
 * reported there. All conditions of a Module must hold, but only one Module of a Block. The result
 * parameter carries out the transform that a check concerned.
 */
#include "framework/behaviours/conditions/raw_conditions.h"

#include <charconv>

#include "framework/behaviours/conditions/text_match.h"

namespace Framework::RawConditions {
namespace {

using namespace Engine;

// The sample's value is never compared; FindMistake uses its kind to tell which comparisons and
// operands are allowed.
struct ConditionType {
  /// Of the kind that it compares.
  Reading sample;
  /// Empty for the properties that read any member by its name.
  Detail::Reader read;
};

/// Filled before `main`, and constant after.
std::map<std::string, ConditionType, std::less<>>& Table() {
  // A local static is built at its first use, so properties defined by other files' static
  // initialisers find it ready in whatever order those run. These built-in rows have no reader,
  // which sends Evaluate to Member instead.
  static std::map<std::string, ConditionType, std::less<>> table{{"_string", {Texts()}}, {"_bool", {false}},
                                                                 {"_int", {0}},          {"_float", {0.0f}},
                                                                 {"_enum", {0}},         {"_array_length", {0}}};
  return table;
}

// Check catches the standard base class and so takes this too, while FindMistake turns only this
// type into a message.
struct Malformed : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part, so the
// first always exists. Two spaces in a row therefore shift the tokens of a condition.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) c == separator ? void(parts.emplace_back()) : parts.back().push_back(c);
  return parts;
}

// The whole text must be the number: "12" gives 12, while "12px", an empty text or an overflowing
// number gives nothing.
template <class T>
std::optional<T> Parse(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

template <class T>
T Operand(const std::string& text) {
  if (const std::optional<T> number = Parse<T>(text)) return *number;
  throw Malformed(fmt::format("'{}' is not a number of the right kind", text));
}

std::string ColorText(Color c) { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a); }

/// One parsed condition. Each call operator compares one kind of reading.
struct Condition {
  explicit Condition(std::string_view text) {
    // A value can't contain a space: "target name is Red Door" gives the value "Red" and the extra
    // "Door".
    const std::vector<std::string> tokens = Split(text, ' ');
    if (tokens.size() < 4) throw Malformed("expected a subject, a property, a comparison and a value");
    // Any other word means the target. Subject, property and comparison ignore case, but the value
    // and the extra keep theirs.
    ofSource = LowerCased(tokens[0]) == "source";
    key = LowerCased(tokens[1]);
    comparison = LowerCased(tokens[2]);
    value = tokens[3];
    if (tokens.size() > 4) extra = tokens[4];
  }

  // One text that holds is enough, so an empty list never holds. With the tags a and b, "is_not a"
  // holds through b.
  bool operator()(const Texts& texts) const {
    return std::ranges::any_of(texts, [this](const std::string& text) {
      if (comparison == "is" || comparison == "is_not") return (text == value) == (comparison == "is");
      if (comparison == "has" || comparison == "contains") return ContainsIgnoringCase(text, value);
      return comparison == "has_not" ? !ContainsIgnoringCase(text, value) : Print(text, " " + value);
    });
  }
  // Print is reached only when the comparison didn't hold. It logs for "print" and gives false in
  // every case.
  bool operator()(bool flag) const { return Is(flag) || Print(flag ? "True" : "False"); }
  bool operator()(const Presence& presence) const {
    return Is(presence.found != nullptr) || Print(presence.found ? presence.found->Path() : "");
  }
  bool operator()(int number) const { return Order(number, Operand<int>(value), std::equal_to()); }
  bool operator()(float number) const { return Order(number, Operand<float>(value), Approximately); }
  bool operator()(Color color) const {
    // Always four channels: surplus parts are cut, and missing or unreadable ones count as 0, so
    // "1,0.5" means 1, 0.5, 0, 0.
    std::vector<std::string> parts = Split(value, ',');
    parts.resize(4);
    Vec4 wanted;
    for (int i = 0; i < 4; ++i) wanted[i] = Parse<float>(parts[i]).value_or(0);
    if (comparison == "print")
      return Print(ColorText(color), " " + ColorText({wanted.r, wanted.g, wanted.b, wanted.a}));
    int holding = 0;
    // Each channel is rounded to two decimals first, so 0.498 equals a written 0.5. For "<" and
    // ">" all four channels must hold.
    for (int i = 0; const float channel : {color.r, color.g, color.b, color.a}) {
      holding += Order(Round(channel * 100) / 100, wanted[i++], Approximately);
    }
    // "!=" is the negation of "==": one differing channel is enough.
    return comparison == "!=" ? holding > 0 : holding == 4;
  }

  // A true flag answers to "is" and a false one to "is_not". The value token must be present for
  // parsing but isn't read.
  bool Is(bool flag) const { return comparison == (flag ? "is" : "is_not"); }

  template <class T, class Equal>
  bool Order(T a, T b, Equal equal) const {
    if (comparison == "==" || comparison == "!=") return equal(a, b) == (comparison == "==");
    return comparison == "<" ? a < b : comparison == ">" ? a > b : Print(fmt::format("{}", a), " " + value);
  }

  /// Never holds.
  bool Print(std::string_view compared, std::string_view operand = {}) const {
    if (comparison == "print") Log::Info("CompareString: {} {}{}", compared, comparison, operand);
    return false;
  }

  bool ofSource;
  std::string key, comparison, value, extra;
};

/// The "Type+member" of a condition that reads a member.
struct Member {
  explicit Member(const Condition& condition) {
    const std::vector<std::string> parts = Split(condition.extra, '+');
    if (parts.size() < 2) throw Malformed("expected Type+member after the value");
    name = parts[1];
    // The exact name is tried first. Only if that fails does the loop run over all types, ignoring
    // case; it has no break, so the last match stays.
    type = Type::Find(parts[0]);
    for (const Type* other : type ? std::span<const Type* const>() : Type::All()) {
      const std::string wanted = LowerCased(parts[0]);
      if (LowerCased(other->Name()) == wanted || LowerCased(other->ShortName()) == wanted) type = other;
    }
    if (!type) throw Malformed(fmt::format("there is no type '{}'", parts[0]));
    if (!type->IsA(TypeOf<Component>()))
      throw Malformed(fmt::format("{} is not a subclass of Component!", type->ShortName()));
    if (!type->FindField(name) && !type->FindProperty(name)) {
      throw Malformed(fmt::format("{} is not a Field nor a Property on {}", name, parts[0]));
    }
  }

  // Takes the first component of the type or of one derived from it. The remaining keys, _int and
  // _enum, are both read as int.
  std::optional<Reading> Read(GameObject& subject, const std::string& key) const {
    const std::vector<Ref<Component>> components = subject.GetComponents<Component>();
    const auto found = std::ranges::find_if(components, [&](const Component* c) { return c->GetType().IsA(*type); });
    if (found == components.end()) throw Malformed(fmt::format("Instance of {} not found!", type->ShortName()));
    Log::Info("{} : {}", type->FindField(name) ? name : "", type->FindField(name) ? "" : name);
    const Value value = ReadMember(**found, name);
    if (key == "_string") return Texts{value.IsEmpty() ? "" : value.As<std::string>()};
    if (key == "_bool") return value.As<bool>();
    if (key == "_float") return value.As<float>();
    if (key != "_array_length") return value.As<int>();
    // Without a list there is no length, and the condition is simply false, with no error logged.
    if (!value.Address() || value.GetType()->GetKind() != Type::Kind::List) return std::nullopt;
    return static_cast<int>(value.GetType()->Count(value.Address()));
  }

  const Type* type;
  std::string name;
};

// The subject's own transform is set first, so it is also the result of a condition that fails. A
// presence that was found replaces it with the object found. The extra word goes to the reader as
// a number, or as 0 if it isn't one.
bool Evaluate(const Condition& condition, GameObject& subject, Result& result) {
  result = subject.GetTransform();
  const auto entry = Table().find(condition.key);
  if (entry == Table().end()) return false;
  const std::optional<Reading> reading = entry->second.read
                                             ? entry->second.read(subject, Parse<int>(condition.extra).value_or(0))
                                             : Member(condition).Read(subject, condition.key);
  if (!reading) return false;
  if (const auto* presence = std::get_if<Presence>(&*reading); presence && presence->found) {
    result = presence->found->GetTransform();
  }
  return std::visit(condition, *reading);
}

// Colours fall into the last group with the numbers.
std::vector<std::string_view> ComparisonsFor(const Reading& kind) {
  if (std::holds_alternative<Texts>(kind)) return {"is", "is_not", "has", "contains", "has_not", "print"};
  if (std::holds_alternative<bool>(kind) || std::holds_alternative<Presence>(kind)) return {"is", "is_not", "print"};
  return {"==", "!=", "<", ">", "print"};
}

}  // namespace

bool Detail::Define(std::string_view key, Reading sample, Reader read) {
  // Conditions lower-case their key, so a key with capitals would never be found. Defining a key
  // again replaces the earlier entry.
  Table()[std::string(key)] = {std::move(sample), std::move(read)};
  return true;
}

// An empty condition holds, with a null result. A missing subject makes any other well-formed
// condition false. Mistakes are logged and count as not holding, so they don't reach the caller.
bool Check(Subject source, Subject target, std::string_view text, Result& result) {
  result = nullptr;
  if (text.empty()) return true;
  try {
    const Condition condition(text);
    const Subject subject = condition.ofSource ? source : target;
    return subject && Evaluate(condition, *subject, result);
  } catch (const std::invalid_argument& mistake) {
    const Subject owner = source ? source : target;
    Log::Error("{} (in the condition '{}' on {})", mistake.what(), text, owner ? owner->Path() : "nothing");
    return false;
  }
}

bool Check(Subject source, Subject target, std::string_view condition) {
  Result ignored;
  return Check(source, target, condition, ignored);
}

// Returns an empty text when nothing is wrong. Only the form is checked, without any object. An
// unreadable colour passes, since its channels count as 0.
std::string FindMistake(std::string_view text) try {
  if (text.empty()) return {};
  const Condition condition(text);
  const auto entry = Table().find(condition.key);
  if (entry == Table().end()) return fmt::format("there is no property '{}'", condition.key);
  const auto& [sample, read] = entry->second;
  if (!std::ranges::count(ComparisonsFor(sample), condition.comparison)) {
    return fmt::format("'{}' can't be compared by '{}'", condition.key, condition.comparison);
  }
  // Called only for the exception that a bad number throws; constructing Member below serves the
  // same end for the type and the member name.
  if (std::holds_alternative<int>(sample)) Operand<int>(condition.value);
  if (std::holds_alternative<float>(sample)) Operand<float>(condition.value);
  if (!read) static_cast<void>(Member(condition));
  return {};
} catch (const Malformed& mistake) {
  return mistake.what();
}

void Module::Describe(TypeBuilder<Module>& type) {
  // A module is either a map with "conditions" or the conditions themselves. Each one is tested
  // here, so a mistake fails the load instead of surfacing at the first check.
  type.Field("conditions", &Module::conditions).Parse([](Module& module, const Node& node, ContentReader& reader) {
    reader.Read(node.IsMap() ? node["conditions"] : node, module.conditions);
    for (const std::string& condition : module.conditions) {
      const std::string mistake = FindMistake(condition);
      if (!mistake.empty()) node.Fail(fmt::format("{} (in the condition '{}')", mistake, condition));
    }
  });
}

bool Module::Check(Subject source, Subject target, Result& result) const {
  result = nullptr;
  // Stops at the first condition that fails. Each check overwrites the result, so it comes from
  // the last condition tested, and an empty module holds with a null result.
  return std::ranges::all_of(conditions,
                             [&](const auto& each) { return RawConditions::Check(source, target, each, result); });
}

bool Module::Check(Subject source, Subject target) const {
  Result ignored;
  return Check(source, target, ignored);
}

void Block::Describe(TypeBuilder<Block>& type) {
  type.Field("modules", &Block::modules).Parse([](Block& block, const Node& node, ContentReader& reader) {
    // A list of plain texts is one module whose conditions must all hold: ["a", "b"] needs both,
    // whereas [["a"], ["b"]] makes two modules, of which one is enough. A single text also becomes
    // one module.
    if (node.IsMap())
      reader.ReadFields(node, block);
    else if (node.IsList() && !std::ranges::all_of(node.Items(), &Node::IsScalar))
      reader.Read(node, block.modules);
    else
      block.modules = {reader.Read<Module>(node)};
  });
}

bool Block::Check(Subject source, Subject target, Result& result) const {
  result = nullptr;
  // A block without modules holds. Otherwise the first module that holds ends the search, and its
  // result is the one handed back.
  return modules.empty() ||
         std::ranges::any_of(modules, [&](const Module& module) { return module.Check(source, target, result); });
}

bool Block::Check(Subject source, Subject target) const {
  Result ignored;
  return Check(source, target, ignored);
}

}  // namespace Framework::RawConditions
