#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A piece of a YAML file that knows where it came from. Immutable, and cheap to copy.
class Node {
 public:
  enum class Kind { Null, Scalar, List, Map };
  struct Entry;

  Node() = default;
  /// Throws `ContentError`. `file` and `firstLine` are for messages.
  static Node Parse(std::string_view text, std::string_view file, int firstLine = 1);

  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsScalar() const { return GetKind() == Kind::Scalar; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsMap() const { return GetKind() == Kind::Map; }
  bool IsQuoted() const;

  /// These throw `ContentError` if the node is of another kind. Null counts as an empty text, list or map.
  const std::string& Text() const;
  double Number() const;
  std::int64_t Integer() const;
  bool Flag() const;
  std::span<const Node> Items() const;
  /// In the file's order.
  std::span<const Entry> Entries() const;

  bool IsNumber() const;
  /// The value under `key`, or null if this is no map or has none.
  const Node* Find(std::string_view key) const;
  /// As `Find`, but a null node for none.
  const Node& operator[](std::string_view key) const;

  /// "file:line".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view message) const;

  /// New nodes that say they come from where this one does.
  Node WithText(std::string text) const;
  Node WithItems(std::vector<Node> items) const;
  Node WithEntries(std::vector<Entry> entries) const;
  /// Parses text that was embedded in this node.
  Node ParseEmbedded(std::string_view text) const;

 private:
  struct Data;
  friend class NodeParser;

  std::shared_ptr<Data> Derive(Kind kind) const;
  explicit Node(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

  std::shared_ptr<const Data> _data;
};

struct Node::Entry {
  Node key;
  Node value;
};

}  // namespace Engine
