/*
 * Answers questions about the machine from SDL and environment variables, and carries links and
 * clipboard text to the desktop. Opened links and copied text go into this object's own members
 * first; the desktop is touched only when the engine's screen option is a window. The device
 * identifier is kept in the preferences instead. The static functions ask nothing of the engine,
 * and ShowMessage starts and stops video and fonts by itself.
 */
#include "platform/host/host.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <random>

#include "platform/engine.h"
#include "platform/io/preferences.h"
#include "platform/io/web.h"
#include "platform/log.h"
#include "platform/names.h"

namespace {

bool HasDesktop() { return Engine::I().Options().screen == EngineOptions::Screen::Window; }

// SDL hands over such strings for the caller to free, so the text is copied before that. Null
// becomes an empty string.
std::string TakeText(char* owned) {
  std::string text = owned ? owned : "";
  SDL_free(owned);
  return text;
}

// An unset variable and an empty one look the same, and callers treat both as "not given".
std::string Environment(const char* name) {
  const char* value = SDL_getenv(name);
  return value ? value : "";
}

}  // namespace

Host::System Host::CurrentSystem() {
  const std::string_view name = SDL_GetPlatform();
  if (name == "Android") return System::Android;
  if (name == "iOS") return System::Ios;
  if (name == "Mac OS X") return System::MacOs;
  return name == "Windows" ? System::Windows : System::Linux;
}

std::string Host::ProgramFolder() { return TakeText(SDL_GetBasePath()); }

std::string Host::DefaultSaveFolder() {
  // A relative XDG_DATA_HOME is passed over like a missing one. With HOME=/home/me the result is
  // then /home/me/.local/share/hearthroad; without HOME the path stays relative, which the second
  // check catches.
  std::filesystem::path home = Environment("XDG_DATA_HOME");
  if (!home.is_absolute()) home = std::filesystem::path(Environment("HOME")) / ".local/share";
  if (!home.is_absolute()) throw std::runtime_error("there is no home folder for the saves: use --save-dir");
  return home / "hearthroad";
}

bool Host::OpenLink(const std::string& address) {
  if (!Web::IsWebAddress(address) && !LowerCase(address).starts_with("mailto:")) {
    Log::Error("\"{}\" is not an http, https or mailto link", address);
    return false;
  }
  // Noted before the attempt, so the list also holds links that the desktop then failed to open.
  openedLinks_.push_back(address);
  if (!HasDesktop() || SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Error("Cannot open {}: {}", address, SDL_GetError());
  return false;
}

std::string Host::Clipboard() const { return HasDesktop() ? TakeText(SDL_GetClipboardText()) : clipboard_; }

void Host::SetClipboard(const std::string& text) {
  clipboard_ = text;
  if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string Host::DeviceId() {
  const std::string key = "DeviceId";
  // Four draws of eight padded hexadecimal digits make 32 characters. An empty stored value counts
  // as none, and the answer is read back from the preferences, so the first call and later ones
  // agree.
  if (Preferences::I().GetText(key).empty()) {
    std::random_device random;
    Preferences::I().SetText(key,
                             fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
  }
  return Preferences::I().GetText(key);
}

std::string Host::Language() const { return LanguageOf(Engine::I().Options().language); }

std::string Host::LanguageOf(std::string given) {
  std::string locale = std::move(given);
  // The first value that is not empty wins, so LC_ALL=C ends the search even when LANG names a
  // language.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (locale.empty()) locale = Environment(variable);
  }
  if (locale.empty()) {
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    if (preferred && preferred->language) locale = preferred->language;
    SDL_free(preferred);
  }
  // "pt_BR.UTF-8" gives "pt" and "de:en" gives "de". "C" is too short and "fil" too long, so both
  // become "en".
  const std::string code = LowerCase(locale.substr(0, locale.find_first_of("_-.:@")));
  return code.size() == 2 ? code : "en";
}

bool Host::ShowMessage(const std::string& title, const std::string& text, const std::string& fontFile) {
  constexpr int kWidth = 640, kMargin = 24, kFontSize = 20;
  constexpr SDL_Color kInk{255, 255, 255, 255};
  constexpr SDL_Rect kButtonSize{0, 0, 120, 40};
  const auto ended = [](bool shown) {
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return ended(false);
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A window on these drivers is seen by nobody, and the loop below would wait for a click that
  // cannot come.
  TTF_Font* font =
      driver == "offscreen" || driver == "dummy" ? nullptr : TTF_OpenFont(fontFile.c_str(), kFontSize);
  if (!font) return ended(false);
  SDL_Surface* words = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kInk, kWidth - 2 * kMargin);
  SDL_Surface* ok = TTF_RenderUTF8_Blended(font, "OK", kInk);
  TTF_CloseFont(font);
  // Three margins: above the text, between text and button, and below the button. Text 72 high
  // gives 184, with the button from 120 to 160.
  const int height = (words ? words->h : 0) + kButtonSize.h + 3 * kMargin;
  SDL_Window* window = words && ok ? SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                      SDL_WINDOWPOS_CENTERED, kWidth, height, 0)
                                   : nullptr;
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  const SDL_Rect button{(kWidth - kButtonSize.w) / 2, height - kMargin - kButtonSize.h, kButtonSize.w,
                        kButtonSize.h};
  // Uses both surfaces unchecked: a renderer exists only if both were made, and the loop needs a
  // renderer.
  const auto draw = [&] {
    SDL_SetRenderDrawColor(renderer, 60, 46, 36, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 196, 112, 40, 255);
    SDL_RenderFillRect(renderer, &button);
    for (const auto& [surface, at] :
         {std::pair{words, SDL_Point{kMargin, kMargin}},
          {ok, SDL_Point{button.x + (button.w - ok->w) / 2, button.y + (button.h - ok->h) / 2}}}) {
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
      const SDL_Rect place{at.x, at.y, surface->w, surface->h};
      SDL_RenderCopy(renderer, texture, nullptr, &place);
      SDL_DestroyTexture(texture);
    }
    SDL_RenderPresent(renderer);
  };
  // A timeout returns 0, which also passes, so the window is redrawn about every 100 milliseconds
  // without any event.
  for (SDL_Event event; renderer && SDL_WaitEventTimeout(&event, 100) >= 0;) {
    const SDL_Point at{event.button.x, event.button.y};
    // SDL sends its quit event only when the last window closes, so the window's own close event
    // is needed while another is open.
    const bool closed = event.type == SDL_QUIT ||
                        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) ||
                        (event.type == SDL_KEYDOWN &&
                         (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_ESCAPE ||
                          event.key.keysym.sym == SDLK_SPACE)) ||
                        (event.type == SDL_MOUSEBUTTONUP && SDL_PointInRect(&at, &button));
    if (closed) break;
    draw();
  }
  const bool shown = renderer != nullptr;
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_FreeSurface(words);
  SDL_FreeSurface(ok);
  return ended(shown);
}
