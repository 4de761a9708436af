/*
 * Turns a graph of nodes into the bytes of one NRBF stream. The root is written first; while its
 * values are written, an instance or array that is not embedded and was not met before gets the
 * next id, joins a queue and leaves a reference in its place. The queue is then worked off in the
 * order of arrival until no node waits. Output, ids and queue belong to one Writer, which serves
 * for a single stream, as its output is moved out at the end.
 */
#include <queue>
#include <unordered_map>

#include "data/saves/nrbf.h"

namespace nrbf {
namespace {

constexpr int kRootId = 1;
constexpr int kLibraryId = 2;

class Writer {
 public:
  std::string WriteStream(const Node& root, std::string_view library) {
    Tag(Record::Header);
    for (const int field : {kRootId, /* no call headers */ -1, /* version */ 1, 0}) Int32(field);
    Tag(Record::Library);
    Int32(kLibraryId);
    Text(library);

    ids_[&root] = kRootId;
    // The root has its id before the loop starts, so a node that points back at it gets a
    // reference to 1. WriteNode pushes to the back while the front is being written, hence the pop
    // comes after it.
    for (waiting_.push(&root); !waiting_.empty(); waiting_.pop()) {
      WriteNode(*waiting_.front(), ids_[waiting_.front()]);
    }
    Tag(Record::End);
    return std::move(out_);
  }

 private:
  template <class Code>
  void Tag(Code code) {
    out_ += static_cast<char>(code);
  }

  void Int32(std::int64_t number) {
    // Four bytes, lowest first: 300 becomes 2C 01 00 00 and -1 becomes FF FF FF FF. Bits above the
    // 32nd are dropped.
    for (int shift = 0; shift < 32; shift += 8) Tag(number >> shift);
  }

  void Text(std::string_view text) {
    size_t length = text.size();
    // The length goes out in groups of seven bits, lowest first, with the high bit set while more
    // follow: 300 becomes AC 02.
    for (; length >= 0x80; length >>= 7) Tag(length | 0x80);
    Tag(length);
    out_ += text;
  }

  void WriteDetails(const Type& type) {
    using enum Type::Kind;
    if (type.kind == Primitive || type.kind == PrimitiveArray) Tag(type.primitive);
    if (type.kind == SystemClass || type.kind == Class) Text(type.className);
    if (type.kind == Class) Int32(kLibraryId);
  }

  // A class is described with its first instance; later ones name that instance.
  void WriteInstanceHead(const Class& type, int id) {
    // Classes are told apart by address, not by name: two Class objects of one name are each
    // described in full.
    if (const auto [first, isNew] = firstInstances_.emplace(&type, id); !isNew) {
      Tag(Record::ClassWithId);
      Int32(id);
      Int32(first->second);
      return;
    }
    Tag(type.isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
    Int32(id);
    Text(type.name);
    Int32(std::ssize(type.members));
    // Three passes, because the format wants all names, then all kinds, then all details.
    for (const Class::Member& member : type.members) Text(member.name);
    for (const Class::Member& member : type.members) Tag(member.type.kind);
    for (const Class::Member& member : type.members) WriteDetails(member.type);
    if (!type.isSystem) Int32(kLibraryId);
  }

  static Record ArrayRecord(Type::Kind itemKind) {
    if (itemKind == Type::Kind::Primitive) return Record::PrimitiveArray;
    if (itemKind == Type::Kind::String) return Record::StringArray;
    if (itemKind == Type::Kind::Object) return Record::ObjectArray;
    return Record::BinaryArray;
  }

  void WriteArrayHead(const Node& array, int id) {
    const Record record = ArrayRecord(array.itemType.kind);
    Tag(record);
    Int32(id);
    if (record == Record::BinaryArray) {
      // Relies on the order of Type::Kind: ObjectArray and the kinds after it count as arrays.
      const bool isJagged = array.itemType.kind >= Type::Kind::ObjectArray;
      Tag(isJagged);
      Int32(1);  // Dimensions.
    }
    Int32(std::ssize(array.values));
    if (record == Record::BinaryArray) Tag(array.itemType.kind);
    WriteDetails(array.itemType);
  }

  void WriteNode(const Node& node, int id) {
    switch (node.kind) {
      case Node::Kind::String:
        Tag(Record::String);
        Int32(id);
        Text(node.text);
        break;
      case Node::Kind::Instance:
        WriteInstanceHead(*node.type, id);
        break;
      case Node::Kind::Array:
        WriteArrayHead(node, id);
        break;
    }
    for (size_t i = 0; i < node.values.size(); ++i) {
      // An instance takes the declared type from the member at the same position, an array has one
      // for all its items. More values than members makes at() throw.
      WriteValue(node.values[i], node.type ? node.type->members.at(i).type : node.itemType);
    }
  }

  void WriteValue(const Value& value, const Type& declared) {
    if (const auto* primitive = std::get_if<Primitive>(&value)) {
      // A slot declared as a primitive already tells the reader the type, so the bytes suffice
      // there. An int in any other slot needs the two tags before its four bytes.
      if (declared.kind != Type::Kind::Primitive) {
        Tag(Record::TypedPrimitive);
        Tag(primitive->type);
      }
      out_ += primitive->bytes;
    } else if (const auto* node = std::get_if<const Node*>(&value)) {
      WriteChild(**node);
    } else {
      Tag(Record::Null);
    }
  }

  // Value types and new strings stand in place; all else follows its owner and is referred to.
  void WriteChild(const Node& node) {
    // An embedded node gets a negative id, -3 if 3 is next, and is not entered in ids_. So nothing
    // can refer to it, and a second use writes it again.
    if (node.isEmbedded) return WriteNode(node, -nextId_++);
    // The emplace leaves a known node's id as it was, so the counter moves on for new nodes alone.
    const auto [entry, isNew] = ids_.emplace(&node, nextId_);
    if (isNew) {
      ++nextId_;
      if (node.kind == Node::Kind::String) return WriteNode(node, entry->second);
      waiting_.push(&node);
    }
    Tag(Record::Reference);
    Int32(entry->second);
  }

  std::string out_;
  int nextId_ = kLibraryId + 1;
  std::unordered_map<const Node*, int> ids_;
  std::unordered_map<const Class*, int> firstInstances_;
  std::queue<const Node*> waiting_;
};

}  // namespace

std::string Write(const Node& root, std::string_view library) { return Writer().WriteStream(root, library); }

}  // namespace nrbf
