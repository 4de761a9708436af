#pragma once

#include <functional>

#include "data/resource.h"
#include "platform/scene/component.h"

class Image;
class Particles;
class Text;

// The inks for what the player has and what he lacks.
inline constexpr Color kEnoughColor{0, 0, 0.3137255f, 1};
inline constexpr Color kShortColor{0.92941177f, 0.10980392f, 0.14117648f, 1};

// One resource in a tooltip or a notice. It removes itself when the kind has no picture.
class ResourceElementGUI : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(Resource resource, bool checkEnought, bool enought);

 private:
  Image* iconResources = nullptr;
  Text* countText = nullptr;
};

// A number that rises, swells, dwindles and is gone.
class RisingPopup : public Component {
 public:
  void Describe(Fields& fields) override;
  void DoPopUp(float lifetime, float speed);
  static float GetSinusoid(float t) { return std::sin(3 * t + 0.9f); }

  // What it shows, on the screen: as it is now, and as large as it grows or shrinks on its way.
  Rect Shown() const;
  Rect Reach() const;
  // How far it has still to rise, on the screen.
  float RiseLeft() const;
  // Moves the whole of its way by this much on the screen.
  void Shift(Vec2 by);

 protected:
  Text* countText = nullptr;

 private:
  Routine IEDoPopUp();

  Vec2 start_{0};
  float age_ = 0, lifetime_ = 0, speed_ = 0;
};

// A gain or a payment. It removes itself when the kind has no picture.
class PopupResourceElementGUI : public RisingPopup {
 public:
  void Describe(Fields& fields) override;
  void Init(Resource resource);

 private:
  Image* iconResources = nullptr;
  Color increaseColor{0, 1, 0, 1};
  Color decreaseColor{1, 0, 0, 1};
};

// Points won. It either rises or flies to the score counter.
class PopupScoreElementGUI : public RisingPopup {
 public:
  void Describe(Fields& fields) override;
  void Init(int score);
  using RisingPopup::DoPopUp;
  void DoPopUp(Vec2 from, Vec2 to, float speed, std::function<void()> callback);

 private:
  Routine MoveToPoint(Vec2 from, Vec2 to, float speed, std::function<void()> callback);

  Particles* trail = nullptr;
  Color color{1, 0.92156863f, 0.015686275f, 1};
};
