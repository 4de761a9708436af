/*
 * Parses JSON and hands it out as Data values that remember their place, so that a wrong value is
 * reported by file and position. Parse() makes the root, and Find(), Items() and Members() step
 * inward, lengthening the place as they go. The typed getters check the kind before they convert,
 * and complain through Fail(), which throws a DataError. The Read() functions at the end build on
 * those getters.
 */
#include "platform/scene/data.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "platform/io/files.h"
#include "platform/scene/data_access.h"

namespace {

using Json = DataAccess::Json;

constexpr int kDeepestNesting = 64;

const Json& JsonOf(const Data& data) { return DataAccess::JsonOf(data); }

// The root's place ends with a colon: "a.json:" and "size" give "a.json: size", and "x" inside
// that gives "a.json: size.x".
Data Member(const Data& record, const std::string& key, const Json& value) {
  const std::string& place = DataAccess::PlaceOf(record);
  return DataAccess::Inside(record, value, place + (place.ends_with(':') ? " " : ".") + key);
}

}  // namespace

Data Data::Parse(std::string_view text, std::string file) {
  // Called while the text is being parsed, so nesting that is too deep ends the parse early.
  // Returning true keeps the value.
  const auto boundDepth = [&](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) throw DataError(file + ": nested too deeply");
    return true;
  };
  try {
    // The last argument lets the text contain comments.
    return DataAccess::Own(Json::parse(text, boundDepth, true, true), file + ":");
  } catch (const Json::exception& error) {
    const std::string_view what = error.what();
    // Cuts the library's tag: "[json.exception.parse_error.101] parse error at..." becomes "parse
    // error at...". Without a space, find() gives npos, npos + 1 is 0, and the text stays whole.
    throw DataError(fmt::format("{}: {}", file, what.substr(what.find(' ') + 1)));
  }
}

Data Data::Load(const std::string& path) {
  const std::optional<std::string> text = Files::ReadData(path);
  if (!text) throw DataError(path + ": cannot be read");
  return Parse(*text, path);
}

bool Data::IsNull() const { return JsonOf(*this).is_null(); }
bool Data::IsBool() const { return JsonOf(*this).is_boolean(); }
bool Data::IsNumber() const { return JsonOf(*this).is_number(); }
bool Data::IsText() const { return JsonOf(*this).is_string(); }
bool Data::IsList() const { return JsonOf(*this).is_array(); }
bool Data::IsRecord() const { return JsonOf(*this).is_object(); }

bool Data::Bool() const {
  if (!IsBool()) Fail("expected true or false");
  return JsonOf(*this).get<bool>();
}

int Data::Int() const {
  const Json& json = JsonOf(*this);
  // Compared as a double, because a larger number would not survive the conversion to int:
  // 2147483648 is refused. So is 3.0, which JSON holds as a fraction.
  if (!json.is_number_integer() || std::abs(json.get<double>()) > std::numeric_limits<int>::max()) {
    Fail("expected a whole number");
  }
  return json.get<int>();
}

float Data::Float() const {
  if (!IsNumber() || std::abs(JsonOf(*this).get<double>()) > std::numeric_limits<float>::max()) {
    Fail("expected a number");
  }
  return JsonOf(*this).get<float>();
}

// The reference points into the parsed document, so copy the text if it must outlive that.
const std::string& Data::Text() const {
  if (!IsText()) Fail("expected a text");
  return JsonOf(*this).get_ref<const std::string&>();
}

std::vector<Data> Data::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<Data> items;
  for (const Json& item : JsonOf(*this)) {
    items.push_back(DataAccess::Inside(*this, item, fmt::format("{}[{}]", place_, items.size())));
  }
  return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
  if (!IsRecord()) Fail("expected a record");
  std::vector<std::pair<std::string, Data>> members;
  for (const auto& [key, value] : JsonOf(*this).items()) members.emplace_back(key, Member(*this, key, value));
  return members;
}

// A missing key gives nullopt, but a key whose value is null is found. Anything but a record
// throws.
std::optional<Data> Data::Find(std::string_view key) const {
  if (!IsRecord()) Fail("expected a record");
  for (const auto& [name, value] : JsonOf(*this).get_ref<const Json::object_t&>()) {
    if (name == key) return Member(*this, name, value);
  }
  return std::nullopt;
}

Data Data::operator[](std::string_view key) const {
  std::optional<Data> member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return std::move(*member);
}

void Data::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}{} {}", place_, place_.ends_with(':') ? "" : ":", problem));
}

SceneObject& Data::Holder() const {
  if (!holder_) Fail("a reference can only stand in a scene or template");
  return *holder_;
}

void Read(const Data& data, Vec2& value) {
  if (data.IsNumber()) {
    value = Vec2(data.Float());
    return;
  }
  const auto [x, y] = data.As<std::array<float, 2>>();
  value = {x, y};
}

// Four edges rather than a size: [1, 2, 5, 4] has the corners (1, 2) and (5, 4).
void Read(const Data& data, Rect& value) {
  const auto [left, bottom, right, top] = data.As<std::array<float, 4>>();
  value = {{left, bottom}, {right, top}};
}

void Read(const Data& data, Color& value) {
  // "#ff8000" becomes "#ff8000ff", which is opaque, and reads as 1, 128/255, 0 and 1.
  const std::string text = data.Text().size() == 7 ? data.Text() + "ff" : data.Text();
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // The length is tested first, so text[0] and the digits exist. A character that is no hex digit
  // stops from_chars before `end`.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    data.Fail("expected a colour like #rrggbb or #rrggbbaa");
  }
  const auto part = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
  value = {part(24), part(16), part(8), part(0)};
}
