/*
 * Gives interface tests a scene built from JSON text, lookups by object name and simulated input.
 * Show must come first, since the lookups and the input act on the scene it loads.
 */
#pragma once

#include "platform/gfx/display.h"
#include "platform/gfx/stage.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "support/test_run.h"

// Runs a scene written in the test, and plays on it with the pointer and the keyboard.
class InterfaceTest : public EngineTest {
 protected:
  using Kind = InputEvent::Kind;
  static constexpr int kScene = 90;

  void Show(const std::string& objects) {
    // The number at the start of the file name is the one the scene is loaded by, so it must agree
    // with kScene. The file is written before the restart, so the new run starts with it in place.
    PutData("Scenes/90_test.json", R"({"name": "Test", "objects": [)" + objects + "]}");
    Restart();
    Scenes::I().Load(kScene);
    Frames();
  }
  void ShowOnCanvas(const std::string& children) {
    Show(R"({"name": "Screen", "Canvas": {}, "children": [)" + children + "]}");
  }

  static SceneObject& At(const std::string& name) {
    // The first match in root order wins, so names a test looks up should be unique. A wrong name
    // throws instead of giving null.
    for (SceneObject* root : World::I().Roots()) {
      if (SceneObject* found = root->Name() == name ? root : root->Find(name)) return *found;
    }
    throw std::out_of_range("no object " + name);
  }
  template <class T>
  static T& The(const std::string& name) {
    return At(name).Require<T>();
  }
  static std::string HitAt(Vec2 screen) {
    const SceneObject* hit = PointerDispatcher::ObjectAt(screen);
    return hit ? hit->Name() : "";
  }

  // Runs a frame after posting, so successive events are never handled in the same frame.
  void Send(InputEvent event) {
    Service<Input>().Post(std::move(event));
    Frames();
  }
  void Drag(Vec2 from, Vec2 to, int pointer = kMouse) {
    Send({Kind::PointerDown, from, pointer});
    Send({Kind::PointerMove, to, pointer});
    Send({Kind::PointerUp, to, pointer});
  }
  // A tap also sends a move, to the place where it already is.
  void Tap(Vec2 at, int pointer = kMouse) { Drag(at, at, pointer); }
  void Press(Key key) {
    Send({.kind = Kind::KeyDown, .key = key});
    Send({.kind = Kind::KeyUp, .key = key});
  }

  // Subscriptions made by a test are tied to this owner.
  Owner owner;
};
