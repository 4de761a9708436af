/*
 * Draws the scene and finds what lies under a pointer, both from the same kind of walk down the
 * tree. Walk carries a StageScope from parent to child, lists the elements with their depth and
 * sorts them from back to front; Paint runs that list through the Painter, and ObjectsAt reorders
 * a pointer's hits front first. Draw presents the painted frame, while the capture methods read it
 * back instead.
 */
#include "platform/gfx/stage.h"

#include <SDL_image.h>

#include <fstream>
#include <span>
#include <tuple>

#include "platform/gfx/atlas.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/display.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace {

using Sorting = StageScope::Sorting;

// Greater is in front.
struct Depth {
  int plane = 0;  // Behind the world, the world, or in front of it.
  int order = 0;
  float nearness = 0;
  int placeInTree = 0;
  int placeInGroup = 0;
  // Compares the fields in the order they are declared, so that order is the sorting rule.
  auto operator<=>(const Depth&) const = default;
};

struct Item {
  StageElement* element;
  Depth depth;
  Color tint;
  Rect clip;
  Affine toScreen;
  float miss;
};

// One walk of the scene, which lists from back to front either all that is drawn or all that a pointer hits.
class Walk {
 public:
  explicit Walk(std::optional<Vec2> pointer = std::nullopt) : pointer_(pointer) {}

  std::vector<Item> Run() && {
    StageScope scope;
    scope.clip = Service<Display>().View();
    scope.toScreen = Camera::WorldToScreen();
    for (const SceneObject* root : World::I().Roots()) Visit(*root, scope);
    items_.insert(items_.end(), standingAlone_.begin(), standingAlone_.end());
    std::ranges::sort(items_, {}, &Item::depth);
    return std::move(items_);
  }

 private:
  // `scope` is a copy: what an element changes reaches the children but not the siblings.
  void Visit(const SceneObject& object, StageScope scope) {
    if (!object.IsActive()) return;
    const int place = ++visited_;
    const Sorting outside = scope.sorting;
    scope.group.reset();
    // One list serves the whole walk, so it must be used up before the children are visited, as
    // they clear it.
    elements_.clear();
    for (Component* component : object.Components()) {
      auto* element = component->IsLive() ? dynamic_cast<StageElement*>(component) : nullptr;
      if (!element) continue;
      element->Affect(scope);
      if (element->IsPlaced()) elements_.push_back(element);
    }
    // Skips everything below as well. Drawing goes by tint and pointing by takesPointer, so a
    // fully transparent object can still be tapped.
    if (pointer_ ? !scope.takesPointer : scope.tint.a <= 0) return;
    if (scope.group) scope.sorting = scope.group->inside;

    const size_t first = items_.size();
    for (StageElement* element : elements_) {
      const std::optional<float> miss = pointer_ ? MissOf(*element, scope) : 0.0f;
      if (!miss) continue;
      items_.push_back({element, DepthOf(object, element->order, scope.sorting, ++visited_), scope.tint,
                        scope.clip, scope.toScreen * scope.look, *miss});
    }
    for (const SceneObject* child : object.Children()) Visit(*child, scope);
    if (scope.group && items_.size() > first) Merge(first, object, scope, outside, place);
  }

  // Sorts a group's items and gives them all the group's depth, which keeps them together from then on.
  void Merge(size_t first, const SceneObject& object, const StageScope& scope, Sorting outside, int place) {
    const StageScope::Group& group = *scope.group;
    if (group.standsAlone) outside = scope.onScreen ? Sorting::ByOrder : Sorting::ByOrderAndY;
    Depth depth = DepthOf(object, group.order, outside, place);
    // On the screen, a group that stands alone leaves the world's plane: order -1 puts it behind
    // the world, 0 or more in front.
    if (group.standsAlone && scope.onScreen) depth.plane = group.order < 0 ? -1 : 1;

    const std::span members = std::span(items_).subspan(first);
    std::ranges::sort(members, {}, &Item::depth);
    for (Item& item : members) {
      ++depth.placeInGroup;
      item.depth = depth;
    }
    if (!group.standsAlone) return;
    // Copied out before the cut, because `members` looks into items_. Groups further up then no
    // longer find these items to merge.
    standingAlone_.insert(standingAlone_.end(), members.begin(), members.end());
    items_.resize(first);
  }

  // A lower object is nearer: y = -3 gives 3 and y = 2 gives -2, so at equal order the first is in
  // front.
  static Depth DepthOf(const SceneObject& object, int order, Sorting sorting, int place) {
    return {0, sorting == Sorting::ByTree ? 0 : order,
            sorting == Sorting::ByOrderAndY ? -object.WorldPosition().y : 0, place};
  }

  std::optional<float> MissOf(const StageElement& element, const StageScope& scope) const {
    if (!element.TakesPointer() || !scope.clip.Contains(*pointer_)) return std::nullopt;
    // Unlike the transform used for drawing, this leaves out scope.look, so hits ignore it.
    const Affine toScreen = scope.toScreen * element.Object().ToWorld();
    // An object scaled to nothing has no inverse and cannot be hit.
    return toScreen.Determinant() == 0 ? std::nullopt : element.Hit(toScreen.Inverse() * *pointer_);
  }

  std::optional<Vec2> pointer_;
  std::vector<StageElement*> elements_;
  std::vector<Item> items_;
  std::vector<Item> standingAlone_;
  int visited_ = 0;
};

}  // namespace

Stage::Stage() : painter_(Service<Display>()) {
  Scenes::I().OnLoaded.Subscribe(this, [this](int) { sceneIsNew_ = true; });
}

void Stage::Paint() {
  OnBeforeDraw();
  Service<Fonts>().Trim();
  // The first frame of a scene shows which pages it shares with the last.
  const bool sweep = std::exchange(sceneIsNew_, false);
  if (sweep) Service<Atlas>().ForgetUse();
  const Camera* camera = Camera::Main();
  const std::vector<Item> items = Walk().Run();
  const auto paintItems = [&] {
    for (const Item& item : items) {
      StageElement& element = *item.element;
      painter_.BeginObject(item.toScreen, element.Object().ToWorld(), item.tint * element.Tint(), item.clip);
      element.Guarded([&] { element.Draw(painter_); });
    }
  };
  // Comes before the gathering pass too, which needs this frame's pixel transform to cull and to
  // measure density.
  painter_.BeginFrame(camera ? camera->background : Color{0, 0, 0, 1});
  // A new scene brings several large pictures at once, and a zoom may ask for several pictures to be held
  // finer: decode them side by side before drawing. The last scene's pages that this one does not show go
  // first, so that the two scenes' pictures are never held together.
  if (sweep || Texture::TakeFinerWanted()) {
    std::vector<Texture*> pictures;
    painter_.gathering = &pictures;
    paintItems();
    painter_.gathering = nullptr;
    if (sweep) Service<Atlas>().ReleaseUnused();
    Texture::DecodeTogether(pictures);
  }
  paintItems();
  // No later quad pushes out the last batch, so it is sent here.
  painter_.Flush();
}

void Stage::Draw(std::vector<Painter::Call>* recording) {
  // Returning before Paint leaves sceneIsNew_ set, so the first frame that is painted still does
  // the new scene's work.
  if (!Service<Display>().CanDraw()) return;
  painter_.recording = recording;
  Paint();
  painter_.recording = nullptr;
  Service<Display>().Present();
}

Surface Stage::Capture() {
  Paint();
  return Service<Display>().ReadFrame();
}

std::string Stage::CapturePng() {
  const Surface frame(SDL_ConvertSurfaceFormat(Capture().get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!frame) throw std::runtime_error(std::string("cannot capture the screen: ") + SDL_GetError());
  // Twice the raw size is more than any encoding takes.
  std::string bytes(static_cast<size_t>(frame->pitch) * frame->h * 2 + 1024, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  // SDL_FALSE leaves the closing to `stream`; otherwise it would be closed twice.
  if (IMG_SavePNG_RW(frame.get(), stream.get(), SDL_FALSE) != 0) {
    throw std::runtime_error(std::string("cannot encode the screen: ") + SDL_GetError());
  }
  // The position is the length of the PNG; the rest of the buffer is cut off.
  bytes.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
  return bytes;
}

void Stage::SavePicture(const std::filesystem::path& pngFile) {
  if (pngFile.has_parent_path()) std::filesystem::create_directories(pngFile.parent_path());
  std::ofstream file(pngFile, std::ios::binary);
  // Flushed before the test, so that a failed write of buffered bytes shows.
  if (!(file << CapturePng()).flush()) throw std::runtime_error("cannot write " + pngFile.string());
}

std::vector<SceneObject*> Stage::ObjectsAt(Vec2 screen) const {
  std::vector<Item> hits = Walk(screen).Run();
  std::ranges::sort(hits, [](const Item& a, const Item& b) {
    // Plane first, then the smaller miss, then the front: a square hit at the back beats a near
    // miss in front of it in the same plane.
    return std::tie(b.depth.plane, a.miss, b.depth) < std::tie(a.depth.plane, b.miss, a.depth);
  });
  std::vector<SceneObject*> objects;
  for (const Item& hit : hits) {
    if (std::ranges::count(objects, &hit.element->Object()) == 0) objects.push_back(&hit.element->Object());
  }
  return objects;
}

Affine Stage::ToScreen(const SceneObject& object) {
  StageScope scope;
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    for (Component* component : above->Components()) {
      if (auto* element = dynamic_cast<StageElement*>(component)) element->Affect(scope);
    }
  }
  // Only onScreen is read from the scope; for objects on the screen, ToWorld already leads to
  // screen positions.
  return scope.onScreen ? object.ToWorld() : Camera::WorldToScreen() * object.ToWorld();
}
