/*
 * Turns template files into complete descriptions that no longer refer to other templates, and
 * makes objects from them. A description starts from a copy of the template it names, which is
 * expanded in the same way, and Merge() lays its own values over that copy. The library keeps each
 * finished expansion for later use. Instances are first built outside the tree and then placed,
 * and their hooks wait for that second step.
 */
#include "platform/scene/template.h"

#include <deque>

#include "platform/io/files.h"
#include "platform/scene/data_access.h"
#include "platform/scene/tree_builder.h"

namespace {

using Json = DataAccess::Json;

constexpr std::string_view kFolder = "Templates";
constexpr std::string_view kExtension = ".json";

// Knows the template files by their lower-case names, and expands each the first time it is used.
class TemplateLibrary {
 public:
  // An entry starts with its file alone. "expanding" is set while the work is under way and
  // matters only until "expanded" has a value.
  struct Entry {
    std::string file;
    std::optional<Data> expanded = std::nullopt;
    bool expanding = false;
  };

  TemplateLibrary() {
    for (const std::string& file : Files::ListDataBelow(kFolder)) {
      if (!file.ends_with(kExtension)) continue;
      // "UI/Button.json" gets the key "ui/button" and the file "Templates/UI/Button.json", so
      // lookups ignore case while the file keeps its spelling.
      entries[LowerCase(file.substr(0, file.size() - kExtension.size()))] = {
          fmt::format("{}/{}", kFolder, file)};
    }
  }

  // The reference points into the map, whose entries do not move when others are added. It lasts
  // until Define() replaces this entry.
  const Data& Expanded(const std::string& name) {
    if (name.empty()) throw DataError("a template that is needed is not set");
    Entry& entry = entries.at(name);
    if (entry.expanded) return *entry.expanded;
    // If A uses B and B uses A, the second request for A finds the flag set and throws instead of
    // recursing without end.
    if (std::exchange(entry.expanding, true)) throw DataError(entry.file + ": the template contains itself");
    try {
      Expand(entry, Data::Load(entry.file));
    } catch (...) {
      // Without this reset, a second try after a failed load would report that the template
      // contains itself and hide the real error.
      entry.expanding = false;
      throw;
    }
    return *entry.expanded;
  }

  static void Expand(Entry& entry, const Data& source) {
    Json json = DataAccess::JsonOf(ExpandTemplates(source));
    // The test is on the source and not on the result, which may have inherited a name. If
    // Big.json builds on a template named "Small" and gives no name, its root is called "Big".
    if (!source.Find("name")) json["name"] = std::filesystem::path(entry.file).stem().string();
    entry.expanded = DataAccess::Own(std::move(json), entry.file + ":");
  }

  std::map<std::string, Entry, std::less<>> entries;
};

Json* FindDescendant(Json& object, std::string_view path) {
  const size_t slash = path.find('/');
  // Breadth first, like SceneObject::Find(), so an override reaches the same object that a search
  // by that path would find in the finished tree.
  for (std::deque<Json*> queue{&object}; !queue.empty(); queue.pop_front()) {
    if (!queue.front()->contains("children")) continue;
    for (Json& child : (*queue.front())["children"]) {
      if (child.value("name", "") == path.substr(0, slash)) {
        Json* found =
            slash == std::string_view::npos ? &child : FindDescendant(child, path.substr(slash + 1));
        if (found) return found;
      }
      queue.push_back(&child);
    }
  }
  return nullptr;
}

Json Expand(const Data& description);

// Gives a component the fields of the one that it "extends", which it replaces.
void Derive(Json& object, const std::string& component, const Data& fields, const Data& base) {
  if (!object.contains(base.Text())) base.Fail("the template has no such component");
  Json merged = object[base.Text()];
  // Fields are replaced whole, one level deep: {"a": 1, "b": 2} updated with {"b": 3} gives {"a":
  // 1, "b": 3}.
  merged.update(DataAccess::JsonOf(fields));
  merged.erase("extends");
  // The base goes before the result is stored, so a component that extends its own name is not
  // erased again.
  object.erase(base.Text());
  object[component] = std::move(merged);
}

// Lays a description over an expanded object: values replace, components merge field by field, null removes
// a component, children are appended, and "override" does the same to descendants by name.
void Merge(Json& object, const Data& changes) {
  // Overrides come before the children are appended, so their paths reach only objects that came
  // with the template.
  if (const std::optional<Data> overrides = changes.Find("override")) {
    for (const auto& [path, change] : overrides->Members()) {
      Json* descendant = FindDescendant(object, path);
      if (!descendant) change.Fail("the template has no such object");
      if (change.Find("template")) change.Fail("an override cannot name a template");
      Merge(*descendant, change);
    }
  }
  for (const auto& [key, value] : changes.Members()) {
    if (key == "template" || key == "override") continue;
    if (key == "children") {
      // Each child is expanded by itself and may therefore name a template of its own.
      for (const Data& child : value.Items()) object["children"].push_back(Expand(child));
    } else if (key == "name") {
      object[key] = value.Text();
    } else if (value.IsNull()) {
      object.erase(key);
    } else if (const std::optional<Data> base = value.IsRecord() ? value.Find("extends") : std::nullopt) {
      Derive(object, std::string(key), value, *base);
    } else if (value.IsRecord() && object.contains(key) && object[key].is_object()) {
      object[key].update(DataAccess::JsonOf(value));
    } else {
      object[key] = DataAccess::JsonOf(value);
    }
  }
}

Json Expand(const Data& description) {
  Json object = Json::object();
  if (const std::optional<Data> base = description.Find("template")) {
    // This is a copy, so the changes merged into it do not touch the library's expansion.
    object = DataAccess::JsonOf(Service<TemplateLibrary>().Expanded(base->As<Template>().Name()));
  }
  Merge(object, description);
  return object;
}

SceneObject& Build(const std::string& name) {
  return *TreeBuilder::Build({Service<TemplateLibrary>().Expanded(name)}).front();
}

}  // namespace

Data ExpandTemplates(const Data& description) {
  return DataAccess::Own(Expand(description), DataAccess::PlaceOf(description));
}

// Only the name is looked up here. A broken file shows itself when the template is first expanded.
Template Template::Find(std::string_view name) {
  std::string lower = LowerCase(name);
  return Service<TemplateLibrary>().entries.contains(lower) ? Template(std::move(lower)) : Template();
}

Template Template::Named(std::string_view name) {
  if (Template found = Find(name)) return found;
  throw DataError(fmt::format("there is no template \"{}\"", name));
}

Template Template::Define(std::string_view name, std::string_view json) {
  TemplateLibrary::Entry entry{std::string(name)};
  // The text is expanded before the library is touched, so one that fails leaves an earlier
  // template of that name in place.
  TemplateLibrary::Expand(entry, Data::Parse(json, entry.file));
  Service<TemplateLibrary>().entries.insert_or_assign(LowerCase(name), std::move(entry));
  return Find(name);
}

std::vector<Template> Template::All() {
  std::vector<Template> all;
  for (const auto& [name, entry] : Service<TemplateLibrary>().entries) all.push_back(Template(name));
  return all;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
  SceneObject& root = Build(name_);
  TreeBuilder::Place({&root}, parent);
  return root;
}

SceneObject& Template::Instantiate(SceneObject* parent, Vec2 worldPosition) const {
  SceneObject& root = Build(name_);
  TreeBuilder::Place({&root}, parent, worldPosition);
  return root;
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
  SceneObject& root = Build(name_);
  // The root is switched off before it is placed, so Place() finds no component to activate.
  root.SetActive(false);
  TreeBuilder::Place({&root}, parent);
  return root;
}

void Read(const Data& data, Template& value) {
  value = data.IsNull() ? Template() : Template::Find(data.Text());
  if (!value && !data.IsNull()) data.Fail(fmt::format("there is no template \"{}\"", data.Text()));
}
