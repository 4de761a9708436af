/*
 * Turns what SDL reports into InputEvents, and once a frame turns those into the pointer, touch
 * and key state that callers ask for. BeginFrame polls the window, clears what lasts only one
 * frame, takes over the queued events and applies them in order. Changes to background and
 * quitting are passed on to the engine. The frame's events stay in a list until the next
 * BeginFrame, and the wheel is read straight from it.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/gfx/display.h"

using Kind = InputEvent::Kind;

// Key holds SDL's own key codes, so the functions below cast without a table. These three samples
// stop the build if the numbers drift apart.
static_assert(static_cast<int>(Key::Home) == SDLK_HOME && static_cast<int>(Key::End) == SDLK_END &&
              static_cast<int>(Key::Up) == SDLK_UP);

namespace {

// Keypad Enter counts as Enter, and the back button of a phone as Escape. Other codes pass through
// even if Key has no name for them.
Key KeyFrom(const SDL_Keysym& key) {
  if (key.sym == SDLK_KP_ENTER) return Key::Enter;
  if (key.sym == SDLK_AC_BACK) return Key::Escape;
  return static_cast<Key>(key.sym);
}

// Losing the focus gives nothing: of the window events, only minimising counts as going to the
// background.
std::optional<Kind> WindowChange(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_LEAVE:
      return Kind::PointerLeave;
    case SDL_WINDOWEVENT_MINIMIZED:
      return Kind::Background;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Kind::Foreground;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Takes SDL's key names; an unknown name gives code 0.
Key KeyNamed(const std::string& name) { return static_cast<Key>(SDL_GetKeyFromName(name.c_str())); }

void Input::BeginFrame() {
  if (Service<Display>().HasWindow()) PollWindow();
  pointerPressed_ = pointerReleased_ = false;
  pressedKeys_.clear();
  // An ended touch stays for the frame in which it ended, so that callers can see it, and goes
  // here before new events are applied.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  events_.clear();
  // After the swap, whatever joins the queue while these events are applied waits for the next
  // frame.
  events_.swap(queued_);
  for (const InputEvent& event : events_) Apply(event);
}

void Input::PollWindow() {
  Display& display = Service<Display>();
  const auto at = [&](int x, int y) { return display.PointToScreen(Vec2(x, y)); };
  // SDL gives finger positions as shares of the window, from 0 to 1: (0.5, 0.25) in 1920 by 1080
  // pixels is (960, 270). Mouse positions come in window points, hence the other conversion in
  // `at`.
  const auto postTouch = [&](Kind kind, const SDL_TouchFingerEvent& touch) {
    const PixelSize size = display.SizeInPixels();
    Post({kind, display.PixelToScreen(Vec2(touch.x, touch.y) * Vec2(size.width, size.height)),
          FingerOf(touch.fingerId, kind == Kind::PointerUp)});
  };
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    switch (event.type) {
      case SDL_MOUSEMOTION:
        Post({Kind::PointerMove, at(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        Post({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
              at(event.button.x, event.button.y)});
        break;
      case SDL_MOUSEWHEEL:
        Post({.kind = Kind::Wheel,
              .position = at(event.wheel.mouseX, event.wheel.mouseY),
              .wheel = event.wheel.preciseY});
        break;
      case SDL_FINGERDOWN:
        postTouch(Kind::PointerDown, event.tfinger);
        break;
      case SDL_FINGERMOTION:
        postTouch(Kind::PointerMove, event.tfinger);
        break;
      case SDL_FINGERUP:
        postTouch(Kind::PointerUp, event.tfinger);
        break;
      case SDL_KEYDOWN:
        Post({.kind = Kind::KeyDown, .key = KeyFrom(event.key.keysym)});
        break;
      case SDL_KEYUP:
        Post({.kind = Kind::KeyUp, .key = KeyFrom(event.key.keysym)});
        break;
      case SDL_TEXTINPUT:
        Post({.kind = Kind::Text, .text = event.text.text});
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        Post({Kind::Background});
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        Post({Kind::Foreground});
        break;
      case SDL_QUIT:
        Post({Kind::Quit});
        break;
      case SDL_WINDOWEVENT:
        // The two data fields hold a size only for these events.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESIZED) {
          display.WindowResized({event.window.data1, event.window.data2});
        } else {
          display.FollowWindow();
        }
        if (const auto change = WindowChange(event.window)) Post({*change});
        break;
      default:
        break;
    }
  }
}

// The system numbers fingers as it likes; ours take the lowest free number.
int Input::FingerOf(std::int64_t id, bool lifted) {
  // With system fingers 900 and 901 down as 0 and 1, lifting 900 still returns 0 but frees it. The
  // next finger becomes 0, while 901 stays 1.
  auto slot = std::ranges::find(systemFingers_, std::optional(id));
  if (slot == systemFingers_.end()) slot = std::ranges::find(systemFingers_, std::optional<std::int64_t>());
  // Growing the list can invalidate the old iterator, so the returned one is used.
  if (slot == systemFingers_.end()) slot = systemFingers_.emplace(slot);
  *slot = lifted ? std::nullopt : std::optional(id);
  return static_cast<int>(slot - systemFingers_.begin());
}

void Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case Kind::PointerMove:
    case Kind::PointerDown:
    case Kind::PointerUp:
      ApplyPointer(event);
      if (event.pointer != kMouse) ApplyTouch(event);
      break;
    case Kind::KeyDown:
      // The system repeats KeyDown while a key is held. Repeats stay in the frame's events but are
      // no new press.
      if (KeyHeld(event.key)) break;
      heldKeys_.push_back(event.key);
      pressedKeys_.push_back(event.key);
      break;
    case Kind::KeyUp:
      // The key stays among the pressed ones, so a tap within one frame is still seen by
      // KeyPressed, though not by KeyHeld.
      std::erase(heldKeys_, event.key);
      break;
    case Kind::Background:
    case Kind::Foreground:
      Engine::I().SetInBackground(event.kind == Kind::Background);
      break;
    case Kind::Quit:
      Engine::I().Quit();
      break;
    default:
      break;
  }
}

void Input::ApplyPointer(const InputEvent& event) {
  // The first pointer to go down leads until it lifts, and others are ignored meanwhile. A second
  // finger still down does not take over; it must be put down again.
  if (!primary_ && event.kind == Kind::PointerDown) {
    primary_ = event.pointer;
    pointerPressed_ = true;
  }
  // With nothing down, only the mouse moves the pointer.
  if (event.pointer != primary_.value_or(kMouse)) return;
  pointerPosition_ = event.position;
  if (primary_ && event.kind == Kind::PointerUp) {
    primary_.reset();
    pointerReleased_ = true;
  }
}

void Input::ApplyTouch(const InputEvent& event) {
  // Ended touches are skipped because a finger's number can be reused within the frame; the new
  // touch then gets its own entry.
  const auto touch = std::ranges::find_if(touches_, [&](const Touch& known) {
    return known.finger == event.pointer && known.phase != TouchPhase::Ended;
  });
  if (touch == touches_.end()) {
    if (event.kind == Kind::PointerDown)
      touches_.push_back({event.pointer, TouchPhase::Began, event.position});
    return;
  }
  // Several moves in a frame add up: from 10 to 14 to 17 gives 4 + 3 = 7. The old position must be
  // read before it is replaced.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  if (event.kind == Kind::PointerUp) {
    // A touch that moves in its first frame still shows as Began, but one that also lifts then
    // shows only as Ended.
    touch->phase = TouchPhase::Ended;
  } else if (touch->phase != TouchPhase::Began) {
    touch->phase = TouchPhase::Moved;
  }
}

float Input::Wheel() const {
  float notches = 0;
  for (const InputEvent& event : events_) notches += event.wheel;
  return notches;
}

bool Input::KeyPressed(Key key) const { return std::ranges::count(pressedKeys_, key) > 0; }

bool Input::KeyHeld(Key key) const { return std::ranges::count(heldKeys_, key) > 0; }

// Several typists may overlap: the first starts text input and the last stops it, so each call
// needs exactly one EndTyping.
void Input::BeginTyping() {
  if (typists_++ == 0 && Service<Display>().HasWindow()) SDL_StartTextInput();
}

void Input::EndTyping() {
  if (--typists_ == 0 && Service<Display>().HasWindow()) SDL_StopTextInput();
}
