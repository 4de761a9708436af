/*
 * Turns expanded descriptions into objects in two steps. Build() makes the objects and components
 * below an inactive scaffold and then loads the component fields, so a failure can be undone
 * before anything has joined the scene. It returns roots that stand in no list of children, and
 * Place() must link them. Place() runs the creation step only after all the given roots are
 * linked.
 */
#include "platform/scene/tree_builder.h"

#include "platform/scene/data_access.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace {

struct NamedAnchor {
  std::string_view name;
  Rect anchors;
};

// Each entry holds the lower and upper anchor. They coincide for a point, and only "fill" has them
// apart, which makes an object stretch with its parent.
constexpr NamedAnchor kNamedAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}}};

Rect ReadAnchors(const Data& data) {
  if (data.IsText()) {
    const auto* named = std::ranges::find(kNamedAnchors, data.Text(), &NamedAnchor::name);
    if (named == std::end(kNamedAnchors)) data.Fail("unknown anchor");
    return named->anchors;
  }
  // Two numbers are one point used for both anchors: [0, 1] puts the minimum and the maximum at
  // (0, 1), the top left.
  return data.Items().size() == 2 ? Rect{data.As<Vec2>(), data.As<Vec2>()} : data.As<Rect>();
}

void SetProperty(SceneObject& object, std::string_view key, const Data& value) {
  if (key == "position") return object.SetPosition(value.As<Vec2>());
  if (key == "rotation") return object.SetRotation(value.Float());
  if (key == "scale") return object.SetScale(value.As<Vec2>());
  if (key == "size") return object.SetSize(value.As<Vec2>());
  if (key == "pivot") return object.SetPivot(value.As<Vec2>());
  if (key == "layer") return object.SetLayer(value.Text());
  if (key == "active") return object.SetActive(value.Bool());
  if (key != "anchor") value.Fail("unknown property");
  const Rect anchors = ReadAnchors(value);
  object.SetAnchors(anchors.min, anchors.max);
}

// Adds the field that every component has to those that it describes itself.
struct WithEnabled {
  void Describe(Fields& fields) {
    FIELDS(enabled);
    component.Describe(fields);
  }

  Component& component;
  bool& enabled;
};

}  // namespace

std::vector<SceneObject*> TreeBuilder::Build(const std::vector<Data>& descriptions) {
  // The scaffold is never active, so no hook runs below it.
  SceneObject scaffold;
  scaffold.activeSelf_ = false;
  std::vector<SceneObject*> roots;
  try {
    TreeBuilder builder;
    for (const Data& description : descriptions) {
      const std::string& place = DataAccess::PlaceOf(description);
      // The place is cut at its first colon, so "Templates/Door.json:" becomes the prefix
      // "Templates/Door.json: " for the paths of the objects.
      roots.push_back(&builder.BuildObject(description, scaffold, place.substr(0, place.find(':')) + ": "));
    }
    // Fields wait until every object and component of all the descriptions exists, so loading does
    // not depend on their order.
    for (const auto& [component, record] : builder.records_) {
      WithEnabled target{*component, component->enabled_};
      Fields::Load(record, target);
    }
  } catch (...) {
    // The scaffold is a local object, so nothing may stay attached to it when the error leaves
    // this function.
    scaffold.DestroyChildren();
    throw;
  }
  for (SceneObject* root : roots) root->parent_ = nullptr;
  return roots;
}

SceneObject& TreeBuilder::BuildObject(const Data& description, SceneObject& parent,
                                      const std::string& place) {
  const std::optional<Data> name = description.Find("name");
  SceneObject& object = World::I().NewObject(name ? name->Text() : "Object", &parent);
  const std::string here = place + object.Name();
  const Data located = DataAccess::Inside(description, DataAccess::JsonOf(description), here, &object);
  for (const auto& [key, value] : located.Members()) {
    // A capital letter marks a component, anything else a property. The part from "#" on is
    // dropped, so "Sprite" and "Sprite#2" are different keys that add two components of one kind.
    if (key[0] >= 'A' && key[0] <= 'Z') {
      AddComponent(object, std::string_view(key).substr(0, key.find('#')), value);
    } else if (key != "name" && key != "children") {
      SetProperty(object, key, value);
    }
  }
  if (const std::optional<Data> children = located.Find("children")) {
    for (const Data& child : children->Items()) BuildObject(child, object, here + "/");
  }
  return object;
}

void TreeBuilder::AddComponent(SceneObject& object, std::string_view name, const Data& record) {
  const auto& factories = Service<ComponentRegistry>().Factories();
  const auto factory = factories.find(name);
  if (factory == factories.end()) record.Fail("unknown component");
  records_.emplace_back(&object.Attach(factory->second()), record);
}

void TreeBuilder::Place(const std::vector<SceneObject*>& roots, SceneObject* parent,
                        std::optional<Vec2> worldPosition) {
  std::vector<Component*> activated;
  for (SceneObject* root : roots) {
    root->parent_ = parent;
    root->Siblings().push_back(root);
    // Sizes from the build were measured against the empty scaffold. They are renewed here against
    // the real parent, before the world position is applied.
    root->Reshape();
    if (worldPosition) root->SetWorldPosition(*worldPosition);
    // Below a dead parent the root ends too. That sets destroying_, so SpreadActive() collects
    // nothing from it.
    if (parent && !parent->IsAlive()) root->EndTree();
    root->SpreadActive(activated);
    root->TellParent();
  }
  // All components pass the creation step before the first is refreshed, so that refresh can rely
  // on the others, even those below another root.
  for (Component* component : activated) component->EnsureCreated();
  for (Component* component : activated) component->RefreshLive();
}
