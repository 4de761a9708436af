#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/service.h"

// A key of the keyboard. Keys that print a character have its lower-case code: KeyOf('n'), KeyOf('1').
enum class Key : std::int32_t {
  None = 0,
  Backspace = '\b',
  Enter = '\r',
  Escape = 0x1b,
  Space = ' ',
  Delete = 0x7f,
  Home = 0x4000004a,
  End = 0x4000004d,
  Right = 0x4000004f,
  Left,
  Down,
  Up,
};

constexpr Key KeyOf(char character) {
  return static_cast<Key>(character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character);
}

// The key called "Escape", "Return", "Left", "N" and so on; None for an unknown name.
Key KeyNamed(const std::string& name);

// Pointers are the mouse and the fingers, which count from 0.
inline constexpr int kMouse = -1;

// One thing the player or the window system did. Positions are screen positions (see Display).
struct InputEvent {
  enum class Kind {
    PointerMove,
    PointerDown,
    PointerUp,
    PointerLeave,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    Background,
    Foreground,
    Quit,
  };

  Kind kind = Kind::PointerMove;
  Vec2 position{0};
  int pointer = kMouse;
  float wheel = 0;  // Notches, positive away from the player.
  Key key = Key::None;
  std::string text{};
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};  // Since the previous frame.
};

// What the player is doing in this frame: Service<Input>(). To learn of taps on an object, use a
// PointerHandler instead.
class Input {
 public:
  // Queues an event for the next frame, exactly as if it had come from the window.
  void Post(InputEvent event) { queued_.push_back(std::move(event)); }
  // Starts a frame: takes in the window's events and the posted ones.
  void BeginFrame();
  // The events of this frame, in order.
  const std::vector<InputEvent>& Events() const { return events_; }

  // The primary pointer is the mouse with its left button, or the first finger down.
  Vec2 PointerPosition() const { return pointerPosition_; }
  bool PointerPressed() const { return pointerPressed_; }
  bool PointerHeld() const { return primary_.has_value(); }
  bool PointerReleased() const { return pointerReleased_; }

  // In the order they began. A touch is listed for the last time in the frame it ends.
  const std::vector<Touch>& Touches() const { return touches_; }
  float Wheel() const;
  // True only in the frame the key goes down, however long it is held.
  bool KeyPressed(Key key) const;
  bool KeyHeld(Key key) const;

  // Whether a text field has the keyboard. Phones show theirs meanwhile.
  bool IsTyping() const { return typists_ > 0; }
  void BeginTyping();
  void EndTyping();

 private:
  void PollWindow();
  int FingerOf(std::int64_t id, bool lifted);
  void Apply(const InputEvent& event);
  void ApplyPointer(const InputEvent& event);
  void ApplyTouch(const InputEvent& event);

  std::vector<InputEvent> queued_;
  std::vector<InputEvent> events_;
  std::vector<Touch> touches_;
  std::vector<std::optional<std::int64_t>> systemFingers_;
  std::vector<Key> heldKeys_;
  std::vector<Key> pressedKeys_;
  std::optional<int> primary_;
  Vec2 pointerPosition_{0};
  bool pointerPressed_ = false;
  bool pointerReleased_ = false;
  int typists_ = 0;
};
