/*
 * Turns described values into JSON text and back, both ways driven by the value's `Type`. `Writer`
 * appends to one string as it descends; `Reader` walks a parsed document and fills the value in
 * place, keeping the path of keys it is under for its error messages. Both leave out the fields
 * that `IsMapped` refuses, so what one skips the other doesn't expect. Failures come out of `Read`
 * as `JsonError`.
 */
#include "engine/reflect/json.h"

#include <fmt/format.h>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Engine::Json {
namespace {

using Document = nlohmann::json;
using Kind = Type::Kind;

/// Only a record that contains itself can nest this deep.
constexpr int MaxDepth = 100;

// JSON has no numbers for these, so they are written as texts.
constexpr std::string_view NotANumber = "NaN", Infinity = "Infinity", MinusInfinity = "-Infinity";

// Looks through containers to what they hold, so a list of references is left out just as a single
// reference is.
bool IsMapped(const Type& type) {
  if (type.GetKind() == Kind::Reference || type.GetKind() == Kind::Any) return false;
  return !type.Element() || IsMapped(*type.Element());
}

bool IsMapped(const Field& field) { return !(field.marks & NotSerialized) && IsMapped(*field.type); }

const Type& IntegerTypeOf(const Type& type) { return type.GetKind() == Kind::Enum ? *type.Element() : type; }

std::string Quoted(std::string_view text) {
  // Bytes that aren't valid UTF-8 are replaced; by default the library would throw on them.
  return Document(text).dump(-1, ' ', false, Document::error_handler_t::replace);
}

// Gives a text that reads back as the same number. The float 0.1 is 0.10000000149011612 as a
// double, but is written as "0.1" if that survives the way back.
std::string NumberText(double number, bool single) {
  if (std::isnan(number)) return Quoted(NotANumber);
  if (std::isinf(number)) return Quoted(number > 0 ? Infinity : MinusInfinity);

  std::string text = fmt::to_string(number);
  if (single) {
    // Numbers are read as doubles, and that detour rounds the shortest text of a very few floats to a neighbour.
    std::string shortest = fmt::to_string(static_cast<float>(number));
    if (static_cast<float>(Document::parse(shortest).get<double>()) == number) text = std::move(shortest);
  }
  // Keeps a whole number recognisable as a float: "3" becomes "3.0".
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

class Writer {
 public:
  std::string text;

  void Write(const Type& type, void* value) {
    switch (type.GetKind()) {
      case Kind::Bool: text += type.GetInteger(value) ? "true" : "false"; break;
      case Kind::Integer:
      case Kind::Char:
      case Kind::Enum: {
        const int64_t bits = type.GetInteger(value);
        // `GetInteger` hands over signed bits, so an unsigned type needs the cast: -1 stands for
        // 18446744073709551615.
        text += IntegerTypeOf(type).IsSigned() ? std::to_string(bits) : std::to_string(static_cast<uint64_t>(bits));
        break;
      }
      case Kind::Float: text += NumberText(type.GetNumber(value), type.Size() == sizeof(float)); break;
      case Kind::String: text += Quoted(*static_cast<std::string*>(value)); break;
      case Kind::Record:
      case Kind::Object: WriteRecord(type, value); break;
      case Kind::List:
        text += '[';
        for (size_t i = 0; i < type.Count(value); ++i) {
          if (i > 0) text += ',';
          Write(*type.Element(), type.At(value, i));
        }
        text += ']';
        break;
      case Kind::Map:
        text += '{';
        for (const std::string& key : type.Ops().keys(value))
          Member(key, *type.Element(), type.Ops().entry(value, key));
        text += '}';
        break;
      case Kind::Optional:
        WriteOrNull(type.Count(value) ? Type::Instance{type.Element(), type.At(value, 0)} : Type::Instance{});
        break;
      case Kind::Pointer: WriteOrNull(type.Pointee(value)); break;
      case Kind::Reference:
      case Kind::Any: WriteOrNull({}); break;
    }
  }

 private:
  void WriteOrNull(Type::Instance instance) {
    if (instance.address) {
      Write(*instance.type, instance.address);
    } else {
      text += "null";
    }
  }

  void WriteRecord(const Type& type, void* record) {
    // Before any field is read, since the hook may change them. This is why values are passed
    // around without const.
    if (type.Ops().beforeSerialize) type.Ops().beforeSerialize(record);
    text += '{';
    for (const Field& field : type.Fields()) {
      if (IsMapped(field)) Member(field.name, *field.type, field.In(record));
    }
    text += '}';
  }

  void Member(std::string_view key, const Type& type, void* value) {
    // No finished value ends in an opening brace, so one at the end means that this is the first
    // member.
    if (text.back() != '{') text += ',';
    text += Quoted(key) + ':';
    Write(type, value);
  }
};

class Reader {
 public:
  // `whole` demands every mapped field of the outermost record; `tolerant` empties an optional
  // whose content can't be read instead of failing.
  Reader(bool whole, bool tolerant) : _whole(whole), _tolerant(tolerant) {}

  void Read(const Document& json, const Type& type, void* value) {
    // Null empties an optional or a pointer. Another kind of value keeps what it had, which passes
    // only below the outermost level and when not reading `whole`.
    if (json.is_null()) {
      if (type.GetKind() == Kind::Optional) type.Resize(value, 0);
      if (type.GetKind() == Kind::Pointer) type.Reset(value);
      // A saved record whole holds no null where it couldn't write one.
      Expect((!_path.empty() && !_whole) || type.GetKind() == Kind::Optional || type.GetKind() == Kind::Pointer,
             "a value");
      return;
    }
    switch (type.GetKind()) {
      case Kind::Bool:
        Expect(json.is_boolean(), "true or false");
        type.SetInteger(value, json.get<bool>());
        break;
      case Kind::Integer:
      case Kind::Char:
      case Kind::Enum: type.SetInteger(value, Integer(json, type)); break;
      case Kind::Float: type.SetNumber(value, Number(json)); break;
      case Kind::String:
        Expect(json.is_string(), "a text");
        json.get_to(*static_cast<std::string*>(value));
        break;
      case Kind::Record:
      case Kind::Object: ReadRecord(json, type, value); break;
      case Kind::List:
        Expect(json.is_array(), "a list");
        // Emptied first, so that no element keeps old fields that the JSON leaves out.
        type.Resize(value, 0);
        type.Resize(value, json.size());
        for (size_t i = 0; i < json.size(); ++i) Member(std::to_string(i), json[i], *type.Element(), type.At(value, i));
        break;
      case Kind::Map:
        Expect(json.is_object(), "an object");
        // Unlike a list, a map isn't emptied: entries under keys that the JSON lacks stay.
        for (const auto& item : json.items()) {
          Member(item.key(), item.value(), *type.Element(), type.Ops().entry(value, item.key()));
        }
        break;
      case Kind::Optional:
        type.Resize(value, 1);
        if (!_tolerant) {
          Read(json, *type.Element(), type.At(value, 0));
        } else {
          const size_t depth = _path.size();
          try {
            Read(json, *type.Element(), type.At(value, 0));
          } catch (const JsonError&) {
            // `Member` doesn't take its key off the path when something throws, so the keys left
            // from inside the optional are cut off here, or later errors would name a wrong place.
            _path.resize(depth);
            type.Resize(value, 0);
          }
        }
        break;
      case Kind::Pointer: {
        Type::Instance pointee = type.Pointee(value);
        // An existing pointee is filled in place by its own type; only an empty pointer gets a new
        // one of the declared type.
        if (!pointee.address) pointee = type.Emplace(value, *type.Element());
        Read(json, *pointee.type, pointee.address);
        break;
      }
      case Kind::Reference:
      case Kind::Any: break;
    }
  }

 private:
  void Expect(bool met, std::string_view expected) const {
    // With "items" and "2" on the path, the message ends in "at /items/2".
    if (!met) throw JsonError(fmt::format("expected {} at /{}", expected, fmt::join(_path, "/")));
  }

  // Accepts an enumerator's name or a whole number that fits the type's size, 3.0 included. A
  // number that matches no enumerator passes too.
  int64_t Integer(const Document& json, const Type& type) const {
    for (const Enumerator& enumerator : type.Enumerators()) {
      if (json == enumerator.name) return enumerator.value;
    }
    const bool isSigned = IntegerTypeOf(type).IsSigned();
    // One signed byte shifts by 57 and gives 127, an unsigned one by 56 and gives 255.
    const uint64_t max = UINT64_MAX >> (64 - 8 * type.Size() + isSigned);
    if (json.is_number_unsigned()) {
      Expect(json.get<uint64_t>() <= max, "a smaller number");
    } else {
      // 2 to the power 53; beyond it a double can't hold every whole number, so a fraction-style
      // number there may already be rounded.
      constexpr double LargestExact = 1LL << std::numeric_limits<double>::digits;
      // Anything but a number becomes 0.5, which fails the whole-number test below.
      const double number = json.is_number() ? json.get<double>() : 0.5;
      Expect(json.is_number_integer() || (number == std::trunc(number) && std::abs(number) <= LargestExact),
             "a whole number");
      const auto whole = json.get<int64_t>();
      // For a negative number `~whole` is its distance below -1: in a signed byte -128 gives 127
      // and passes, -129 gives 128 and fails.
      Expect(whole < 0 ? isSigned && static_cast<uint64_t>(~whole) <= max : static_cast<uint64_t>(whole) <= max,
             "a number in range");
    }
    return json.get<int64_t>();
  }

  // Takes back the three texts that `NumberText` writes for values that aren't finite.
  double Number(const Document& json) const {
    if (json.is_number()) return json.get<double>();
    const std::string text = json.is_string() ? json.get<std::string>() : "";
    Expect(text == NotANumber || text == Infinity || text == MinusInfinity, "a number");
    return text == NotANumber ? NAN : text == Infinity ? INFINITY : -INFINITY;
  }

  void ReadRecord(const Document& json, const Type& type, void* record) {
    Expect(json.is_object(), "an object");
    for (const Field& field : type.Fields()) {
      auto found = json.find(field.name);
      for (const std::string_view former : field.formerNames) {
        // Former names are tried in order, and only while nothing is found, so the current name
        // wins.
        if (found == json.end()) found = json.find(former);
      }
      // An empty path means the outermost record; nested ones may lack fields, which then keep
      // their values.
      if (_whole && _path.empty() && IsMapped(field)) {
        const bool nullable = field.type->GetKind() == Kind::Optional || field.type->GetKind() == Kind::Pointer;
        Expect(found != json.end() && (nullable || !found->is_null()), fmt::format("\"{}\"", field.name));
      }
      if (found != json.end() && IsMapped(field)) Member(found.key(), *found, *field.type, field.In(record));
    }
    // After all the fields, so nested records have run their own hooks by now. A field that throws
    // skips it.
    if (type.Ops().afterDeserialize) type.Ops().afterDeserialize(record);
  }

  void Member(std::string key, const Document& json, const Type& type, void* value) {
    // Stops endless recursion before the stack runs out: a member below 100 others is refused.
    Expect(_path.size() < MaxDepth, "less nesting");
    _path.push_back(std::move(key));
    Read(json, type, value);
    _path.pop_back();
  }

  std::vector<std::string> _path;
  const bool _whole, _tolerant;
};

}  // namespace

std::string Write(const Type& type, const void* value) {
  Writer writer;
  writer.Write(type, const_cast<void*>(value));
  return std::move(writer.text);
}

void Read(std::string_view text, const Type& type, void* value, bool whole, bool tolerant) {
  try {
    // Parsing is done before anything is stored, so malformed text changes nothing, but an error
    // found later leaves the fields read so far changed.
    Reader(whole, tolerant).Read(Document::parse(text), type, value);
  } catch (const Document::exception& error) {
    // Callers need to catch one type only, whether the library or `Expect` objected.
    throw JsonError(error.what());
  }
}

}  // namespace Engine::Json
