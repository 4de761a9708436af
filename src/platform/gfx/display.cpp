/*
 * Owns the SDL window and renderer and converts between pixels, points and view units. OpenWindow
 * makes a visible window; without it, the first BeginFrame makes a hidden one and draws into a
 * texture of the same size as the frame. Both go through CreateRenderer, which reads visible_ to
 * tell them apart. A frame runs from BeginFrame through the caller's drawing to Present, with
 * ReadFrame before Present if the picture is wanted. FollowWindow is where the window's real size
 * reaches size_, on which all conversions rest.
 */
#include "platform/gfx/display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#if __has_feature(address_sanitizer)
// What a graphics driver's globals hold looks leaked once the driver is unloaded, so checked builds keep it.
extern "C" int dlclose(void*) { return 0; }
#endif
#include "platform/log.h"

namespace {

// In points. It is 4:3, the same shape as the narrowest view, 2048 by 1536.
constexpr PixelSize kSmallestWindow{640, 480};

// Reads SDL's last error, so call it right after the call that failed, before another one replaces
// the message.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

Surface NewSurface(int width, int height) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) Fail("cannot make a picture");
  return surface;
}

// A sprite's own pixels at `scale` pixels to the unit; null when its page cannot be decoded.
Surface CutOut(const Sprite& sprite, float scale) {
  Surface page = sprite.Get().page->Decode();
  if (!page) return nullptr;
  const PixelRect area = sprite.Get().area;
  const SDL_Rect source{area.x, area.y, area.width, area.height};
  // At least one pixel each way, so that a tiny sprite at a small scale still gives a surface.
  const Vec2 size = glm::max(glm::round(sprite.Size() * scale), 1.f);
  Surface result = NewSurface(static_cast<int>(size.x), static_cast<int>(size.y));
  SDL_SoftStretchLinear(page.get(), &source, result.get(), nullptr);
  return result;
}

// With no display the library falls back on a driver that shows nothing, unless asked not to.
bool FellBackToNoDisplay() {
  // A driver named in the environment was asked for, so it does not count as a fallback.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

Display::Display() = default;

Display::~Display() {
  // The renderer is a member and goes after this body, so the texture is destroyed while its
  // renderer is still there.
  if (cursor_) SDL_FreeCursor(cursor_);
  if (unseenFrame_) SDL_DestroyTexture(unseenFrame_);
}

void Display::OpenWindow(const std::string& title, bool fullscreen) {
  // Takes back any driver forced by BeginFrame, so that SDL chooses a real one.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Set before CreateRenderer, which refuses a fallback driver only for a visible window, and
  // before FollowWindow and ApplyCursor, which do nothing without one.
  visible_ = true;
  fullscreen_ = fullscreen;
  CreateRenderer(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                            (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  SDL_SetWindowMinimumSize(window_, kSmallestWindow.width, kSmallestWindow.height);
  SDL_SetWindowMaximumSize(window_, kLargestSide, kLargestSide);
  FollowWindow();
  // A cursor chosen before there was a window was only remembered; it is shown now.
  ApplyCursor();
}

void Display::CreateRenderer(const std::string& title, std::uint32_t windowFlags) {
  // SDL would otherwise handle SIGINT and SIGTERM itself, and Engine::Run has its own handler for
  // them. The hints must be set before the video subsystem and the renderer start.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
  if (visible_ && FellBackToNoDisplay()) throw std::runtime_error("no display to open a window on");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.width,
                             size_.height, windowFlags);
  if (!window_) Fail("cannot open a window");
  SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer) Fail("cannot draw in the window");
  // Whoever shares the renderer keeps the window and the video subsystem too: all three end with
  // the last owner, in this order. The window is captured by value, so this does not depend on the
  // Display still being there.
  renderer_.reset(renderer, [window = window_](SDL_Renderer* ended) {
    SDL_DestroyRenderer(ended);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  });
}

void Display::Resize(PixelSize size) {
  if (size.width <= 0 || size.height <= 0) throw std::invalid_argument("a window needs a positive size");
  if (std::max(size.width, size.height) > kLargestSide)
    throw std::invalid_argument(fmt::format("a window is at most {} pixels each way", kLargestSide));
  // Without a window this is the final size. With one, FollowWindow replaces it by the real
  // pixels: on a screen with 2 pixels to the point, 1366x768 becomes 2732x1536.
  size_ = size;
  if (!visible_) return;
  SDL_SetWindowSize(window_, size.width, size.height);
  FollowWindow();
}

void Display::FollowWindow() {
  if (!visible_) return;
  PixelSize points;
  SDL_GetWindowSize(window_, &points.width, &points.height);
  // A window system may pass over the largest size, and the renderer must never meet such a window.
  if (std::max(points.width, points.height) > kLargestSide) {
    Log::Warning("The window was made {}x{}, and is shrunk back", points.width, points.height);
    // Only WindowResized clears this. The size read back below may already be small while the
    // window system still holds the large window.
    oversized_ = true;
    SDL_SetWindowSize(window_, std::min(points.width, kLargestSide), std::min(points.height, kLargestSide));
    SDL_GetWindowSize(window_, &points.width, &points.height);
  }
  PixelSize pixels;
  SDL_GetRendererOutputSize(renderer_.get(), &pixels.width, &pixels.height);
  const int widthInPoints = points.width;
  // A window with no area keeps the last good size, which also avoids dividing by zero here and in
  // the conversions.
  if (pixels.width <= 0 || pixels.height <= 0 || widthInPoints <= 0) return;
  size_ = pixels;
  pixelsPerPoint_ = static_cast<float>(pixels.width) / static_cast<float>(widthInPoints);
}

void Display::WindowResized(PixelSize points) {
  if (std::max(points.width, points.height) <= kLargestSide) oversized_ = false;
  FollowWindow();
}

float Display::PixelsPerUnit() const {
  // The smaller scale wins, so the whole view fits. 1366x768 gives min(0.5, 0.667) = 0.5 and a
  // view 2732 wide. 600x800 gives min(0.521, 0.293) = 0.293: the view is 2048 wide and fills only
  // 450 of the 800 pixels in height.
  return std::min(static_cast<float>(size_.height) / kViewHeight,
                  static_cast<float>(size_.width) / kNarrowestView);
}

Vec2 Display::ViewSize() const { return {static_cast<float>(size_.width) / PixelsPerUnit(), kViewHeight}; }

Vec2 Display::PixelToScreen(Vec2 pixel) const {
  // Moves the origin to the middle and turns y up. At 1366x768, pixel (0, 0) becomes (-683, 384) /
  // 0.5 = (-1366, 768).
  return (pixel - Vec2(size_.width, size_.height) * 0.5f) * Vec2(1, -1) / PixelsPerUnit();
}

Vec2 Display::ScreenToPixel(Vec2 screen) const {
  return screen * Vec2(1, -1) * PixelsPerUnit() + Vec2(size_.width, size_.height) * 0.5f;
}

Rect Display::SafeArea() const {
  // The insets are in view units. With y up, the bottom one raises min and the top one lowers max.
  return {View().min + Vec2(safeInsets_.left, safeInsets_.bottom),
          View().max - Vec2(safeInsets_.right, safeInsets_.top)};
}

void Display::SetFullscreen(bool fullscreen) {
  if (fullscreen == fullscreen_) return;
  fullscreen_ = fullscreen;
  if (visible_) SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  FollowWindow();
}

void Display::SetIcon(const Sprite& icon) {
  if (!icon) return;
  // Decoded even without a window, so that a damaged picture is found out all the same.
  const Surface picture = CutOut(icon, 1);
  if (!picture) return Log::Error("Cannot show the picture {} as the window's icon", icon.Name());
  if (visible_) SDL_SetWindowIcon(window_, picture.get());
}

void Display::SetCursor(const Sprite& cursor) {
  // Spares decoding the page again when the same cursor is set repeatedly.
  if (cursor == cursorSprite_) return;
  cursorSprite_ = cursor;
  ApplyCursor();
}

void Display::ApplyCursor() {
  if (!visible_) return;
  // The system's cursors are measured in points. Half size suits an ordinary screen, and shrinks cleanly.
  constexpr float kScale = 0.5f;
  SDL_Cursor* cursor = nullptr;
  if (const Surface picture = cursorSprite_ ? CutOut(cursorSprite_, kScale) : nullptr) {
    // The hot spot must lie inside the picture, and counts from the top while the pivot counts
    // from the bottom. In a picture 32 pixels wide and high, pivot (0, 1) gives (0, 0) and pivot
    // (1, 0) gives (31, 31).
    const Vec2 pivot = glm::clamp(cursorSprite_.Pivot(), 0.f, 1.f);
    cursor = SDL_CreateColorCursor(picture.get(), static_cast<int>(pivot.x * (picture->w - 1.f)),
                                   static_cast<int>((1 - pivot.y) * (picture->h - 1.f)));
  }
  SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
  // Freed only once the new cursor is in place. The system's default is never stored in cursor_,
  // so it is not freed here.
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = cursor;
}

const std::shared_ptr<SDL_Renderer>& Display::BeginFrame(Color background) {
  if (!renderer_) {
    // Override priority beats even a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    CreateRenderer("", SDL_WINDOW_HIDDEN);
  }
  SDL_Renderer* renderer = renderer_.get();
  // The texture is remade only when the size changes, and stays the render target between frames.
  if (!visible_ && unseenFrameSize_ != size_) {
    if (unseenFrame_) SDL_DestroyTexture(unseenFrame_);
    unseenFrame_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size_.width,
                                     size_.height);
    if (!unseenFrame_ || SDL_SetRenderTarget(renderer, unseenFrame_) != 0) Fail("cannot make a frame");
    unseenFrameSize_ = size_;
  }
  // A clip left over from the last frame would cut off what is drawn in this one.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, ColorByte(background.r), ColorByte(background.g), ColorByte(background.b),
                         SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  return renderer_;
}

Surface Display::ReadFrame() {
  // Needs the renderer, so a window or a BeginFrame must come first.
  Surface frame = NewSurface(size_.width, size_.height);
  const SDL_Rect all{0, 0, size_.width, size_.height};
  if (SDL_RenderReadPixels(renderer_.get(), &all, frame->format->format, frame->pixels, frame->pitch) != 0) {
    Fail("cannot read the screen");
  }
  return frame;
}

void Display::Present() {
  if (visible_) {
    SDL_RenderPresent(renderer_.get());
    return;
  }
  // Reading a pixel back waits for the frame to be finished, as showing it would.
  std::uint32_t pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}
