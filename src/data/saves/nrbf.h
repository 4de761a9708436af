#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The MS-NRBF binary format, as an inert graph of nodes. A class name is only ever a text here, so a
// file cannot make the game build anything. Library names are dropped on reading.
namespace nrbf {

inline constexpr size_t kMaxBytes = 1 << 20;
inline constexpr size_t kMaxValues = 1 << 16;  // Members and array items of one stream, all told.
inline constexpr int kMaxDepth = 16;

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Record : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  BinaryArray = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// The declared type of a member, or of an array's items.
struct Type {
  enum class Kind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
  };

  Kind kind = Kind::Object;
  PrimitiveType primitive{};  // Of a primitive or an array of them.
  std::string className{};    // Of either kind of class.

  bool operator==(const Type&) const = default;
};

struct Class {
  struct Member {
    std::string name;
    Type type;

    bool operator==(const Member&) const = default;
  };

  std::string name;
  bool isSystem = false;
  std::vector<Member> members;

  bool operator==(const Class&) const = default;
};

// A primitive value, as the bytes that stand for it in the stream.
struct Primitive {
  PrimitiveType type{};
  std::string bytes;
};

struct Node;
using Value = std::variant<std::monostate, Primitive, const Node*>;

// A string, a class instance or a one-dimensional array.
struct Node {
  enum class Kind { String, Instance, Array };

  Kind kind = Kind::String;
  std::string text{};           // Of a string.
  const Class* type = nullptr;  // Of an instance.
  bool isEmbedded = false;      // An instance of a value type: written in place, never referred to.
  Type itemType{};              // Of an array.
  std::vector<Value> values{};  // Members or items.
};

// Owns nodes and classes, whose addresses never change. Nodes may refer to each other in circles.
struct Graph {
  Graph() = default;
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  std::deque<Node> nodes;
  std::deque<Class> classes;
};

// Reads a whole stream into the graph and gives its root. Throws FormatError.
const Node& Read(std::string_view bytes, Graph& graph);

// Writes all that the root reaches; every class that is not a system class is put in the given library.
std::string Write(const Node& root, std::string_view library);

}  // namespace nrbf
