/*
 * Reads an MS-NRBF stream into a Graph in one pass from front to back. ReadNode and ReadValues
 * call each other to follow nested records, and both draw their bytes through the same shrinking
 * view. References are only noted on the way and are turned into pointers once the End record is
 * reached. Depth, records and values are all limited, and input that breaks a rule throws
 * FormatError, which can leave the graph partly filled.
 */
#include <algorithm>
#include <bit>
#include <unordered_map>

#include "data/saves/nrbf.h"

namespace nrbf {
namespace {

void Require(bool holds, const char* fault) {
  if (!holds) throw FormatError(fault);
}

class Reader {
 public:
  Reader(std::string_view bytes, Graph& graph) : rest_(bytes), graph_(graph) {}

  const Node& ReadStream() {
    Require(rest_.size() <= kMaxBytes, "the file is too large");
    Require(static_cast<Record>(Byte()) == Record::Header, "the header is missing");
    const int rootId = Int32();
    Int32();  // The id of the remote call headers, which a file does not have.
    Require(Int32() == 1 && Int32() == 0, "unknown format version");

    for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadNode(record, 0);
    // By now each node is known, so forward and circular references resolve alike. Owner and index
    // still hold, because a deque keeps its elements in place as it grows and a node's values are
    // sized just once.
    for (const Link& link : links_) link.owner->values[link.index] = &Referred(link.id);
    return Referred(rootId);
  }

 private:
  // A reference, which may stand before the node it names.
  struct Link {
    Node* owner;
    size_t index;
    int id;
  };

  // Each read ends up here, so this one check keeps all of them inside the input. The result is a
  // view of the input, not a copy.
  std::string_view Bytes(size_t count) {
    Require(count <= rest_.size(), "the file ends too early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Bytes(1).front()); }

  int Int32() {
    std::uint32_t bits = 0;
    // The lowest byte comes first: 2C 01 00 00 is 0x12C, or 300.
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
    return static_cast<int>(bits);
  }

  // Its length comes first, seven bits to a byte.
  std::string_view Text() {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      // At most five bytes can make up the length, the last one at shift 28.
      Require(shift <= 28, "a text's length does not end");
      const std::uint8_t byte = Byte();
      // The lowest seven bits come first, and a set top bit means that more follow. AC 02 gives 44
      // + (2 << 7) = 300.
      length |= std::uint64_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return Bytes(length);
    }
  }

  // Takes a count out of the budget that the whole stream shares. Callers do this before they
  // resize, so a few bytes that claim a huge array cannot make the reader allocate it.
  size_t Spend(std::int64_t count) {
    Require(count >= 0 && static_cast<size_t>(count) <= budget_, "too many values");
    budget_ -= count;
    return count;
  }

  Record NextRecord() {
    for (;;) {
      const auto record = static_cast<Record>(Byte());
      // Library records can stand in front of any other record; their id and name are read past
      // and dropped.
      if (record != Record::Library) return record;
      Int32();
      Text();
    }
  }

  PrimitiveType ReadPrimitiveType() {
    const std::uint8_t code = Byte();
    constexpr int kUnassigned = 4;
    Require(code > 0 && code != kUnassigned && static_cast<PrimitiveType>(code) <= PrimitiveType::UInt64,
            "unknown primitive type");
    return static_cast<PrimitiveType>(code);
  }

  Primitive ReadPrimitive(PrimitiveType type) {
    using enum PrimitiveType;
    // The bytes are kept undecoded. The cases below just move rest_ forward, and the difference in
    // size at the end tells how much the value took.
    const std::string_view start = rest_;
    switch (type) {
      case Boolean:
      case PrimitiveType::Byte:
      case SByte:
        Bytes(1);
        break;
      case Int16:
      case UInt16:
        Bytes(2);
        break;
      case PrimitiveType::Int32:
      case UInt32:
      case Single:
        Bytes(4);
        break;
      case Char:  // One UTF-8 sequence, whose first byte tells its length.
        // The leading one bits of the first byte count the bytes of the sequence: E2 has three, so
        // two more follow. An ASCII byte has none, and the max turns the -1 into 0.
        Bytes(std::max(std::countl_one(this->Byte()) - 1, 0));
        break;
      case Decimal:
        // The kept bytes include the length in front of the text, since start was taken before it.
        Text();
        break;
      default:
        // The types left over, such as Double, Int64 and DateTime, take eight bytes each. Unknown
        // codes were refused when the type was read.
        Bytes(8);
    }
    return {type, std::string(start.substr(0, start.size() - rest_.size()))};
  }

  Type::Kind ReadKind() {
    const auto kind = static_cast<Type::Kind>(Byte());
    Require(kind <= Type::Kind::PrimitiveArray, "unknown kind of type");
    return kind;
  }

  void ReadDetails(Type& type) {
    using enum Type::Kind;
    if (type.kind == Primitive || type.kind == PrimitiveArray) type.primitive = ReadPrimitiveType();
    if (type.kind == SystemClass || type.kind == Class) type.className = Text();
    if (type.kind == Class) Int32();  // Its library.
  }

  const Class& ReadClass(bool isSystem) {
    Class& type = graph_.classes.emplace_back();
    type.name = Text();
    type.isSystem = isSystem;
    type.members.resize(Spend(Int32()));
    // The stream lists all names, then all kinds, then all details, so these three loops cannot be
    // merged into one.
    for (Class::Member& member : type.members) member.name = Text();
    for (Class::Member& member : type.members) member.type.kind = ReadKind();
    for (Class::Member& member : type.members) ReadDetails(member.type);
    if (!isSystem) Int32();  // Its library.
    return type;
  }

  const Class& EarlierClass(int id) const {
    const auto found = nodes_.find(id);
    // The id is that of an instance, not of a class. An enclosing instance that is still being
    // read will do, as its type is already set, but a record that names itself is refused because
    // its type is still null.
    Require(found != nodes_.end() && found->second->type != nullptr, "an instance names no earlier class");
    return *found->second->type;
  }

  // Reads what stands between an array's id and its items, and gives their number.
  int ReadArrayShape(Record record, Type& itemType) {
    if (record == Record::BinaryArray) {
      constexpr int kJagged = 1;
      Require(Byte() <= kJagged && Int32() == 1, "an array has several dimensions or an offset");
    }
    // The length stands before the kind of the items, so the order of these reads matters. An
    // ObjectArray matches none of the cases and keeps the default kind Object, which has no
    // details.
    const int length = Int32();
    if (record == Record::BinaryArray) itemType.kind = ReadKind();
    if (record == Record::PrimitiveArray) itemType.kind = Type::Kind::Primitive;
    if (record == Record::StringArray) itemType.kind = Type::Kind::String;
    ReadDetails(itemType);
    return length;
  }

  const Node& ReadNode(Record record, int depth) {
    Require(depth <= kMaxDepth, "records are nested too deeply");
    const int id = Int32();
    // Records have a limit of their own, since an empty text or array takes nothing from the
    // budget of values.
    Require(nodes_.size() < kMaxValues, "too many records");
    Node& node = graph_.nodes.emplace_back();
    // The node is entered before its values are read, so that nested records can already name its
    // class.
    Require(nodes_.emplace(id, &node).second, "two records have one id");
    switch (record) {
      case Record::String:
        node.text = Text();
        break;
      case Record::ClassWithId:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
        node.kind = Node::Kind::Instance;
        // A negative id marks a value type written in place; Referred accepts positive ids only.
        node.isEmbedded = id < 0;
        node.type = record == Record::ClassWithId
                        ? &EarlierClass(Int32())
                        : &ReadClass(record == Record::SystemClassWithMembersAndTypes);
        node.values.resize(Spend(std::ssize(node.type->members)));
        break;
      case Record::BinaryArray:
      case Record::PrimitiveArray:
      case Record::ObjectArray:
      case Record::StringArray:
        node.kind = Node::Kind::Array;
        node.values.resize(Spend(ReadArrayShape(record, node.itemType)));
        break;
      default:
        throw FormatError("unexpected record");
    }
    // The step varies because one record can stand for a whole run of nulls.
    for (size_t index = 0; index < node.values.size();) index += ReadValues(node, index, depth);
    return node;
  }

  // Fills the node's values from the index on with the next record, and tells how many that were.
  size_t ReadValues(Node& node, size_t index, int depth) {
    const Type& declared = node.type ? node.type->members[index].type : node.itemType;
    // A member or item declared as a primitive has no record byte in front, so its bytes are read
    // directly.
    if (declared.kind == Type::Kind::Primitive) {
      node.values[index] = ReadPrimitive(declared.primitive);
      return 1;
    }
    switch (const Record record = NextRecord()) {
      case Record::Null:
        // The value is already empty from the resize, which is how null is represented. Runs of
        // nulls rely on this as well.
        break;
      case Record::ShortNullRun:
      case Record::NullRun: {
        const int count = record == Record::NullRun ? Int32() : Byte();
        // The count must be positive before it is added, since a negative one would wrap around in
        // size_t. At index 2 of 5 items, a run of 3 fits and one of 4 does not.
        Require(node.kind == Node::Kind::Array && count > 0 && index + count <= node.values.size(),
                "a run of nulls does not fit");
        return count;
      }
      case Record::TypedPrimitive:
        node.values[index] = ReadPrimitive(ReadPrimitiveType());
        break;
      case Record::Reference:
        // The node it names may not have been read yet, so the place is left empty until
        // ReadStream fills it.
        links_.push_back({&node, index, Int32()});
        break;
      default:
        node.values[index] = &ReadNode(record, depth + 1);
    }
    return 1;
  }

  const Node& Referred(int id) const {
    const auto found = nodes_.find(id);
    Require(id > 0 && found != nodes_.end(), "a reference leads nowhere");
    return *found->second;
  }

  // The part of the input that has not been read yet.
  std::string_view rest_;
  Graph& graph_;
  size_t budget_ = kMaxValues;
  // The nodes by their ids in the stream; the graph owns them.
  std::unordered_map<int, const Node*> nodes_;
  std::vector<Link> links_;
};

}  // namespace

const Node& Read(std::string_view bytes, Graph& graph) { return Reader(bytes, graph).ReadStream(); }

}  // namespace nrbf
