/*
 * Parses YAML text with libyaml into immutable trees of `Node`, each a shared pointer to its kind,
 * content and place in the file. `NodeParser` pulls events one at a time and builds the tree by
 * recursion. `Node` then gives checked access, where a wrong kind ends in `Fail`, which puts the
 * place before the message. The `With` methods make new nodes that keep the place of the old one,
 * so changed content still points at its source.
 */
#include "engine/content/node.h"

#include <yaml.h>

#include <charconv>

namespace Engine {

struct Node::Data {
  Kind kind = Kind::Null;
  bool quoted = false;
  int line = 0;
  std::shared_ptr<const std::string> file;
  std::string text;
  std::vector<Node> items;
  std::vector<Entry> entries;
};

class NodeParser {
 public:
  // libyaml keeps a pointer to the text instead of a copy, so the text must outlive the parser. An
  // empty view may hold a null pointer, which libyaml doesn't accept, hence the "".
  NodeParser(std::string_view text, std::string_view file, int firstLine)
      : _file(std::make_shared<std::string>(file)), _firstLine(firstLine) {
    yaml_parser_initialize(&_parser);
    yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                 text.size());
  }
  NodeParser(const NodeParser&) = delete;
  ~NodeParser() {
    yaml_event_delete(&_event);
    yaml_parser_delete(&_parser);
  }

  // The events come as stream start, document start, those of the root, document end and stream
  // end. An empty stream ends right after its start and gives a null node that still knows its
  // file.
  Node Document() {
    Next();
    if (Next() == YAML_STREAM_END_EVENT) return Node(NewData());
    Next();
    const Node root = Read(0);
    Next();
    if (Next() != YAML_STREAM_END_EVENT) Node(NewData()).Fail("expected only one document");
    return root;
  }

 private:
  static constexpr int MaxDepth = 100;

  static std::string_view Chars(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

  yaml_event_type_t Next() {
    yaml_event_delete(&_event);
    if (!yaml_parser_parse(&_parser, &_event)) {
      throw ContentError(fmt::format("{}:{}: {} {}", *_file, _parser.problem_mark.line + _firstLine,
                                     _parser.problem ? _parser.problem : "malformed YAML",
                                     _parser.context ? _parser.context : ""));
    }
    return _event.type;
  }

  std::shared_ptr<Node::Data> NewData() const {
    auto data = std::make_shared<Node::Data>();
    data->file = _file;
    data->line = static_cast<int>(_event.start_mark.line) + _firstLine;
    return data;
  }

  // Expects the first event of the node to be fetched already and returns on its last one, so
  // callers use `Next` to move on.
  Node Read(int depth) {
    const std::shared_ptr<Node::Data> data = NewData();
    // Shares `data` and sees it grow, which is how `Find` below spots a repeated key in an
    // unfinished map.
    const Node node(data);
    if (depth > MaxDepth) node.Fail("nested too deeply");
    std::string anchor;
    if (_event.type == YAML_ALIAS_EVENT) {
      const auto found = _anchors.find(std::string(Chars(_event.data.alias.anchor)));
      if (found == _anchors.end()) node.Fail(fmt::format("unknown anchor '{}'", Chars(_event.data.alias.anchor)));
      return found->second;
    } else if (_event.type == YAML_SCALAR_EVENT) {
      const auto& scalar = _event.data.scalar;
      const std::string_view text(reinterpret_cast<const char*>(scalar.value), scalar.length);
      anchor = Chars(scalar.anchor);
      data->quoted = scalar.style != YAML_PLAIN_SCALAR_STYLE;
      // A plain null, ~ or nothing stays `Kind::Null`, while a quoted "null" is a text. Block
      // styles count as quoted too.
      if (data->quoted || !(text.empty() || text == "~" || text == "null")) {
        data->kind = Node::Kind::Scalar;
        data->text = text;
      }
    } else if (_event.type == YAML_SEQUENCE_START_EVENT) {
      anchor = Chars(_event.data.sequence_start.anchor);
      data->kind = Node::Kind::List;
      while (Next() != YAML_SEQUENCE_END_EVENT) data->items.push_back(Read(depth + 1));
    } else {
      anchor = Chars(_event.data.mapping_start.anchor);
      data->kind = Node::Kind::Map;
      while (Next() != YAML_MAPPING_END_EVENT) {
        const Node key = Read(depth + 1);
        if (node.Find(key.Text())) key.Fail(fmt::format("repeated key '{}'", key.Text()));
        Next();
        data->entries.push_back({key, Read(depth + 1)});
      }
    }
    // The anchor is stored once its node is complete, so an alias to it from inside that node
    // can't make the tree contain itself.
    if (!anchor.empty()) _anchors[anchor] = node;
    return node;
  }

  yaml_parser_t _parser{};
  yaml_event_t _event{};
  std::shared_ptr<const std::string> _file;
  int _firstLine;
  std::map<std::string, Node> _anchors;
};

namespace {

template <class T>
std::optional<T> ParseNumber(const Node& node) {
  if (!node.IsScalar()) return std::nullopt;
  std::string_view text = node.Text();
  // `from_chars` rejects a leading plus. It must also use up the whole text: "12px" is no number,
  // and "1.5" is no integer.
  if (text.starts_with('+')) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

[[noreturn]] void Expected(const Node& node, std::string_view what) {
  // The kinds are tested before `Text` is called, since that calls `Expected` itself for a list or
  // a map.
  const std::string found = node.IsList()   ? "a list"
                            : node.IsMap()  ? "a map"
                            : node.IsNull() ? "nothing"
                                            : "'" + node.Text() + "'";
  node.Fail(fmt::format("expected {}, found {}", what, found));
}

}  // namespace

Node Node::Parse(std::string_view text, std::string_view file, int firstLine) {
  return NodeParser(text, file, firstLine).Document();
}

Node::Kind Node::GetKind() const { return _data ? _data->kind : Kind::Null; }
bool Node::IsQuoted() const { return _data && _data->quoted; }
bool Node::IsNumber() const { return ParseNumber<double>(*this).has_value(); }

const std::string& Node::Text() const {
  static const std::string empty;
  if (IsList() || IsMap()) Expected(*this, "a text");
  return _data ? _data->text : empty;
}

double Node::Number() const {
  if (const auto number = ParseNumber<double>(*this)) return *number;
  Expected(*this, "a number");
}

std::int64_t Node::Integer() const {
  if (const auto number = ParseNumber<std::int64_t>(*this)) return *number;
  Expected(*this, "a whole number");
}

bool Node::Flag() const {
  if (!IsScalar() || (Text() != "true" && Text() != "false")) Expected(*this, "true or false");
  return Text() == "true";
}

// The span points into the shared data, so a node that shares it must stay alive while the span is
// used.
std::span<const Node> Node::Items() const {
  if (IsNull()) return {};
  if (!IsList()) Expected(*this, "a list");
  return _data->items;
}

std::span<const Node::Entry> Node::Entries() const {
  if (IsNull()) return {};
  if (!IsMap()) Expected(*this, "a map");
  return _data->entries;
}

const Node* Node::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const Entry& entry : _data->entries) {
    if (entry.key.Text() == key) return &entry.value;
  }
  return nullptr;
}

const Node& Node::operator[](std::string_view key) const {
  // Lets lookups be chained: a missing key gives this null node, and looking in that gives it
  // again.
  static const Node none;
  const Node* found = Find(key);
  return found ? *found : none;
}

std::string Node::Where() const {
  return _data && _data->file ? fmt::format("{}:{}", *_data->file, _data->line) : "content";
}

void Node::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", Where(), message)); }

std::shared_ptr<Node::Data> Node::Derive(Kind kind) const {
  auto data = std::make_shared<Data>();
  data->kind = kind;
  if (_data) {
    data->file = _data->file;
    data->line = _data->line;
    data->quoted = _data->quoted;
  }
  return data;
}

Node Node::WithText(std::string text) const {
  const auto data = Derive(Kind::Scalar);
  data->text = std::move(text);
  return Node(data);
}

Node Node::WithItems(std::vector<Node> items) const {
  const auto data = Derive(Kind::List);
  data->items = std::move(items);
  return Node(data);
}

Node Node::WithEntries(std::vector<Entry> entries) const {
  const auto data = Derive(Kind::Map);
  data->entries = std::move(entries);
  return Node(data);
}

Node Node::ParseEmbedded(std::string_view text) const {
  return _data && _data->file ? Parse(text, *_data->file, _data->line) : Parse(text, "content");
}

}  // namespace Engine
