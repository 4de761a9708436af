#pragma once

#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/gfx/sprite.h"

struct SDL_Cursor;
struct SDL_Window;

// The window and the view inside it. Screen positions are in view units: the view is always kViewHeight
// high and as wide as the window's shape makes it, with the origin in the middle and y up.
//
// Until OpenWindow is called there is no window: everything is measured as if there were one, and the
// first frame that is drawn goes to an unseen surface.
class Display {
 public:
  static constexpr float kViewHeight = 1536;
  // A window narrower than 4:3 gets bars above and below.
  static constexpr float kNarrowestView = 2048;
  // In pixels, each way: a larger frame would outgrow what a renderer can hold.
  static constexpr int kLargestSide = 8192;

  Display();
  ~Display();

  // Throws when there is no display to open it on.
  void OpenWindow(const std::string& title, bool fullscreen);
  bool HasWindow() const { return visible_; }

  // Throws for a size beyond kLargestSide.
  void Resize(PixelSize size);
  // Takes the size that the window has now, and shrinks one that has outgrown kLargestSide.
  void FollowWindow();
  // The window system's word that the window now has this size, in points.
  void WindowResized(PixelSize points);
  // False from the moment the window outgrew kLargestSide until the window system reports it shrunk back:
  // a frame drawn meanwhile would be as large as the window system still holds the window.
  bool CanDraw() const { return !oversized_; }
  PixelSize SizeInPixels() const { return size_; }
  Vec2 ViewSize() const;
  Rect View() const { return {ViewSize() * -0.5f, ViewSize() * 0.5f}; }
  float PixelsPerUnit() const;
  // From the top left of the window, in pixels, to view units and back.
  Vec2 PixelToScreen(Vec2 pixel) const;
  Vec2 ScreenToPixel(Vec2 screen) const;
  // The same for the window system's points, which span several pixels on dense screens.
  Vec2 PointToScreen(Vec2 point) const { return PixelToScreen(point * pixelsPerPoint_); }

  // The part of the view that no notch or rounded corner hides.
  Rect SafeArea() const;
  void SetSafeInsets(Border insets) { safeInsets_ = insets; }

  bool IsFullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen);
  void SetIcon(const Sprite& icon);
  // The picture's pivot is the hot spot. An empty sprite brings the system's cursor back.
  void SetCursor(const Sprite& cursor);
  const Sprite& Cursor() const { return cursorSprite_; }

  // Clears the frame and gives the renderer to draw it with.
  const std::shared_ptr<SDL_Renderer>& BeginFrame(Color background);
  // The frame drawn so far.
  Surface ReadFrame();
  void Present();

 private:
  void CreateRenderer(const std::string& title, std::uint32_t windowFlags);
  void ApplyCursor();

  PixelSize size_{1366, 768};
  float pixelsPerPoint_ = 1;
  Border safeInsets_;
  bool visible_ = false;
  bool fullscreen_ = false;
  bool oversized_ = false;
  Sprite cursorSprite_;
  SDL_Cursor* cursor_ = nullptr;
  SDL_Window* window_ = nullptr;  // Ends with the renderer.
  std::shared_ptr<SDL_Renderer> renderer_;
  SDL_Texture* unseenFrame_ = nullptr;
  PixelSize unseenFrameSize_;
};
