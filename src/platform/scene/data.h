#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/names.h"

class SceneObject;

// Content that cannot be used. The message names the file and the place in it.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value in a content file that knows where it stands. Asking for the wrong kind throws a DataError.
class Data {
 public:
  // Parses JSON, comments allowed. `file` is only for messages.
  static Data Parse(std::string_view text, std::string file);
  // Parses a file of the game data folder.
  static Data Load(const std::string& path);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsRecord() const;

  bool Bool() const;
  int Int() const;
  float Float() const;
  const std::string& Text() const;
  std::vector<Data> Items() const;
  // In the order of the file.
  std::vector<std::pair<std::string, Data>> Members() const;
  std::optional<Data> Find(std::string_view key) const;
  // A member that must be there.
  Data operator[](std::string_view key) const;

  // The value as anything that has a Read().
  template <class T>
  T As() const {
    T value{};
    Read(*this, value);
    return value;
  }

  [[noreturn]] void Fail(std::string_view problem) const;
  // The object whose component is being loaded: references are resolved from there.
  SceneObject& Holder() const;

 private:
  friend struct DataAccess;
  Data(std::shared_ptr<const void> value, std::string place, SceneObject* holder)
      : value_(std::move(value)), place_(std::move(place)), holder_(holder) {}

  // A JSON value; its type stays out of this header, which everything includes.
  std::shared_ptr<const void> value_;
  std::string place_;
  SceneObject* holder_;
};

// A type can be a field once it has a Read(). Add overloads beside the types they read.
inline void Read(const Data& data, bool& value) { value = data.Bool(); }
inline void Read(const Data& data, int& value) { value = data.Int(); }
inline void Read(const Data& data, float& value) { value = data.Float(); }
inline void Read(const Data& data, std::string& value) { value = data.Text(); }
// [x, y], or one number for both.
void Read(const Data& data, Vec2& value);
// [left, bottom, right, top]
void Read(const Data& data, Rect& value);
// "#rrggbb" or "#rrggbbaa"
void Read(const Data& data, Color& value);

// A value of an `enum class`, by its name.
template <class E>
  requires std::is_enum_v<E>
void Read(const Data& data, E& value) {
  const std::optional<E> named = EnumFromName<E>(data.Text());
  if (!named) data.Fail("\"" + data.Text() + "\" is not one of " + std::string(TypeName<E>()));
  value = *named;
}

template <class T>
void Read(const Data& data, std::vector<T>& values) {
  values.clear();
  for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

template <class T, size_t N>
void Read(const Data& data, std::array<T, N>& values) {
  const std::vector<Data> items = data.Items();
  if (items.size() != N) data.Fail("expected " + std::to_string(N) + " items");
  for (size_t i = 0; i < N; ++i) Read(items[i], values[i]);
}

template <class T, class Order>
void Read(const Data& data, std::map<std::string, T, Order>& values) {
  values.clear();
  for (const auto& [key, member] : data.Members()) Read(member, values[key]);
}

template <class T>
void Read(const Data& data, std::optional<T>& value) {
  value.reset();
  if (!data.IsNull()) Read(data, value.emplace());
}
