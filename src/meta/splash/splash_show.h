#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/sprite.h"
#include "platform/scene/component.h"

class RawImage;

// One picture of the start of the run.
struct Splash {
  std::string pic;
  // Seconds for which it is fully visible.
  int time = 0;
  // Above 0, a press skips it.
  int clickable = 0;
};

// The pictures in showing order.
struct SplashesList {
  static constexpr const char* kFile = "Splash/splashes.txt";

  // Reads the JSON of a list file. One that is not valid is logged, and lists nothing.
  void Init(std::string_view initStr);

  std::vector<Splash> splashes;
};

// Fades a list of pictures in and out, one after another, in routines of its host.
class SplashShow {
 public:
  // `read` gives an empty sprite for a picture that cannot be shown, which ends the show early.
  SplashShow(Component& host, std::function<Sprite(const std::string&)> read, std::function<void()> onEnd)
      : host_(host), read_(std::move(read)), onEnd_(std::move(onEnd)) {}

  void Start(RawImage& image);
  // Skips the rest of the picture, if it allows that.
  void Press();

  SplashesList splashesList;

 private:
  Routine IE_ShowImage();
  Routine IE_HideImage();

  Component& host_;
  std::function<Sprite(const std::string&)> read_;
  std::function<void()> onEnd_;
  RawImage* imageRender = nullptr;
  size_t index = 0;
  bool isCanClick = false;
};
