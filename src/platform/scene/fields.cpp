/*
 * Turns texts from content into object references and bound actions, and keeps track of fields
 * while a record loads. A call text is split into path, action name and literal; the path is
 * resolved outwards from the holder, and the action is found by running Describe() with no record
 * set. Loading runs the same Describe() with a record: names found in it are noted as taken, and
 * RefuseUnknown() then rejects what is left.
 */
#include "platform/scene/fields.h"

#include <fmt/format.h>

#include "platform/scene/component.h"
#include "platform/scene/data_access.h"

namespace {

// Whether the object is called like the last name of `path` and has ancestors called like the others.
bool Matches(const SceneObject& object, std::string_view path) {
  // Without a slash, rfind() gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  const size_t slash = path.rfind('/');
  if (object.Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  // The ancestor need not be the direct parent: "Panel/Label" also fits a Label inside a Row
  // inside a Panel.
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

// Searches outwards from the holder, and each subtree level by level. Two at one level are an error.
template <class Fits>
SceneObject* FindNearest(const Data& data, std::string_view path, const Fits& fits) {
  SceneObject& holder = data.Holder();
  if (path == ".") return fits(holder) ? &holder : nullptr;
  const SceneObject* searched = nullptr;
  // Each round starts one ancestor higher. The subtree of the round before held no match, so it is
  // skipped whole: its root is passed over and its children are never queued.
  for (SceneObject* top = &holder; top; searched = top, top = top->Parent()) {
    for (std::vector<SceneObject*> level{top}; !level.empty();) {
      SceneObject* found = nullptr;
      std::vector<SceneObject*> below;
      for (SceneObject* object : level) {
        if (object == searched) continue;
        if (Matches(*object, path) && fits(*object)) {
          // Only a second match on the same level counts as ambiguous; a deeper one is not
          // reached, since the nearer one is returned first.
          if (found) data.Fail(fmt::format("\"{}\" is ambiguous: name its parent too", path));
          found = object;
        }
        below.insert(below.end(), object->Children().begin(), object->Children().end());
      }
      if (found) return found;
      level = std::move(below);
    }
  }
  return nullptr;
}

// The last component that has it, so that what an object adds to its template comes first.
detail::Binding ActionOn(const SceneObject& object, std::string_view name) {
  for (auto it = object.Components().rbegin(); it != object.Components().rend(); ++it) {
    // The component becomes the binding's target, so an event subscription made from it ends with
    // that component.
    if (BoundAction action = Fields::FindAction(**it, name)) return {*it, std::move(action)};
  }
  return {};
}

// Reads 90 as a double, true as a bool and "90" in quotes as a string. Text that is not JSON, such
// as a bare word, is passed on as it stands, because this parse reports failure by its result
// instead of throwing.
Argument ReadLiteral(const Data& call, std::string_view text) {
  const auto json = DataAccess::Json::parse(text, nullptr, false);
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (text.empty()) call.Fail("the brackets are empty");
  return json.is_string() ? json.get<std::string>() : std::string(text);
}

// For "Door.Turn(90)" the bracket is at 9, the callee is "Door.Turn", its dot is at 4 and the name
// is "Turn". The callee is cut off first so that a dot in the argument, as in "Turn(0.5)", does
// not count.
detail::Binding ReadBinding(const Data& call) {
  const std::string_view text = call.Text();
  const size_t bracket = text.find('(');
  const std::string_view callee = text.substr(0, bracket);
  const size_t dot = callee.rfind('.');
  const std::string_view name = callee.substr(dot + 1);
  const auto hasAction = [name](const SceneObject& object) {
    return ActionOn(object, name).target != nullptr;
  };

  const SceneObject* target = &call.Holder();
  if (dot == std::string_view::npos) {
    while (target && !hasAction(*target)) target = target->Parent();
  } else {
    // Objects without the action do not fit, so a nearer namesake that lacks it is passed over.
    target = FindNearest(call, callee.substr(0, dot), hasAction);
  }
  if (!target) call.Fail(fmt::format("there is no action \"{}\"", callee));

  detail::Binding binding = ActionOn(*target, name);
  if (bracket != std::string_view::npos) {
    // This check also guards the length below: with a closing bracket after the opening one, size
    // - bracket - 2 cannot wrap. Here 13 - 9 - 2 leaves the two characters of "90".
    if (!text.ends_with(')')) call.Fail("the closing bracket is missing");
    const Argument literal = ReadLiteral(call, text.substr(bracket + 1, text.size() - bracket - 2));
    binding.action = [action = std::move(binding.action), literal](const Argument&) { action(literal); };
  }
  return binding;
}

}  // namespace

namespace detail {

// std::any_cast matches exact types only, so each type is tried in turn. An empty argument, as
// sent by an event without arguments, ends in the throw.
double NumberIn(const Argument& argument) {
  if (const auto* number = std::any_cast<double>(&argument)) return *number;
  if (const auto* number = std::any_cast<float>(&argument)) return *number;
  if (const auto* number = std::any_cast<int>(&argument)) return *number;
  if (const auto* flag = std::any_cast<bool>(&argument)) return *flag ? 1 : 0;
  throw std::invalid_argument("an action that takes a number was called without one");
}

// A single text counts as a list of one call.
std::vector<Binding> ReadBindings(const Data& data) {
  std::vector<Binding> bindings;
  for (const Data& call : data.IsText() ? std::vector{data} : data.Items())
    bindings.push_back(ReadBinding(call));
  return bindings;
}

SceneObject& ReadReference(const Data& data, std::string_view kind, bool (*fits)(const SceneObject&)) {
  SceneObject* found = FindNearest(data, data.Text(), fits);
  if (!found) data.Fail(fmt::format("there is no {} named \"{}\"", kind, data.Text()));
  return *found;
}

}  // namespace detail

// A null in content clears the pointer; Fields::Field() still refuses that where the reference is
// required.
void Read(const Data& data, SceneObject*& object) {
  const auto any = [](const SceneObject&) { return true; };
  object = data.IsNull() ? nullptr : &detail::ReadReference(data, "object", any);
}

// With no record set, Field() and Each() do nothing and Action() compares names. A later match
// replaces an earlier one, so an action listed after Base::Describe() wins over the base's.
BoundAction Fields::FindAction(Component& component, std::string_view name) {
  Fields fields;
  fields.wantedAction_ = name;
  component.Describe(fields);
  return std::move(fields.foundAction_);
}

// Consumes the list from the front: "speed, glow_" gives "speed", then "glow". The list advances
// by the full length before the underscore is dropped, or that underscore would begin the next
// name.
std::string_view Fields::NextName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

std::optional<Data> Fields::Take(std::string_view name) {
  std::optional<Data> data = record_->Find(name);
  // Only a view is kept, so the name's text must outlive the load; FIELDS passes string literals.
  if (data) taken_.push_back(name);
  return data;
}

void Fields::FailUnset(std::string_view name) const {
  record_->Fail(fmt::format("the reference \"{}\" must be set", name));
}

void Fields::RefuseUnknown() const {
  const auto& record = DataAccess::JsonOf(*record_);
  // Checked before items(), which would also walk a list, with its indices as keys.
  if (!record.is_object()) record_->Fail("expected a record");
  for (const auto& [key, value] : record.items()) {
    if (std::ranges::find(taken_, key) == taken_.end())
      record_->Fail(fmt::format("unknown field \"{}\"", key));
  }
}
