/*
 * Shows the pictures of a list through two routines that start each other: one fades a picture in
 * and holds it, the other fades it out and moves the index on. The chain ends with the end
 * callback at the first index without a sprite, be it past the list or unreadable.
 */
#include "meta/splash/splash_show.h"

#include "meta/picture_fade.h"
#include "platform/log.h"

namespace {

constexpr float kFadeSpeed = 1;

// A missing member reads as the default, so an entry without "clickable" gets 0 and cannot be
// skipped.
template <class T>
T MemberOf(const Data& record, std::string_view key) {
  const std::optional<Data> member = record.Find(key);
  return member ? member->As<T>() : T();
}

}  // namespace

void SplashesList::Init(std::string_view initStr) {
  splashes.clear();
  try {
    for (const Data& item : Data::Parse(initStr, kFile)["splashes"].Items()) {
      splashes.push_back({MemberOf<std::string>(item, "pic"), MemberOf<int>(item, "time"),
                          MemberOf<int>(item, "clickable")});
    }
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    splashes.clear();
  }
}

void SplashShow::Start(RawImage& image) {
  imageRender = &image;
  index = 0;
  host_.StartRoutine(IE_ShowImage());
}

void SplashShow::Press() {
  // isCanClick is set only once a sprite is up, so it also guards the index.
  if (!isCanClick || splashesList.splashes[index].clickable <= 0) return;
  // Left running, the interrupted routine would later start a second fade-out and move the index
  // on twice.
  host_.StopRoutines();
  host_.StartRoutine(IE_HideImage());
}

Routine SplashShow::IE_ShowImage() {
  imageRender->color.a = 0;
  imageRender->sprite = {};
  if (index < splashesList.splashes.size()) {
    co_await NextFrame();
    imageRender->sprite = read_(splashesList.splashes[index].pic);
  }
  if (!imageRender->sprite) {
    onEnd_();
    co_return;
  }
  isCanClick = true;
  co_await FadePicture(imageRender, 1, kFadeSpeed);
  co_await Seconds(static_cast<float>(splashesList.splashes[index].time));
  host_.StartRoutine(IE_HideImage());
}

Routine SplashShow::IE_HideImage() {
  isCanClick = false;
  co_await FadePicture(imageRender, 0, kFadeSpeed);
  ++index;
  host_.StartRoutine(IE_ShowImage());
}
