#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

class Animator;
class Button;
class Text;

// One picture of a page, and the text keys of what is said in it.
struct ComicsFrame {
  void Describe(Fields& fields) { FIELDS(Image, Bubbles); }

  // It carries a CanvasGroup and a TweenAlpha, and its parent is the page.
  SceneObject* Image = nullptr;
  std::vector<std::string> Bubbles;
};

// Pictures that appear one after another and stay until the page is turned.
struct ComicsPage {
  void Describe(Fields& fields);
  SceneObject& Object() const { return *frames.front().Image->Parent(); }

  std::vector<ComicsFrame> frames;
};

// Plays the comics of its scene, one line of text to a tap, and then goes where it was told to.
class ComicsManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override { StartRoutine(Opening()); }

  void ShowNextFrame();
  // Goes back by a line or a picture, but never off the page.
  void ShowPreviousFrame();
  // Jumps to the last line of the last page.
  void Skip();
  // Both end the comics: by its continuation, or else in the main menu.
  void OnButtonExitClicked();
  void OnButtonNextClicked() { OnButtonExitClicked(); }

  // Steps that the reader's animation calls, on the current page p, frame f and line.
  void RenderPage();
  // The first picture of the page, with its first line.
  void PlayPageFramesItem();
  // Shows the current picture, fading in if it has not yet.
  void RenderFrameItem();
  // Lines are shown by the steps forward and back, so the animation has nothing to do here.
  void RenderBubbleItem() {}
  // As with the fader, "out" shows the page and "in" hides it.
  void FadeOutPageItem();
  void FadeInPageItem();
  bool CanShowNextPage() const { return _currentPageIndex + 1 < std::ssize(pages); }

 private:
  Routine Opening();
  // Shows the current start message, or the first picture when they are over.
  void TrySetStartMessage();
  void TryLoadNextPage();
  // Plays the title card's leaving or a page turn, which then shows the picture. Taps wait for it.
  void Animate(std::string_view state);
  // Shows the page with none of its pictures yet.
  void ShowPage(int index);
  void SetFrameIndex(int index);
  // Reveals a picture of the page, with its first line.
  void ShowFrame(int index);
  // Both tell whether the frame had such a line.
  bool ShowNextBubbleText();
  bool ShowPreviousBubbleText();
  void UpdateFrameText(const std::string& textKey);
  void Complete();
  // Counts the comics towards the reader award, once.
  void UpdateComicsStatus() const;

  const std::vector<ComicsFrame>& Frames() const { return pages[_currentPageIndex].frames; }
  const ComicsFrame& Frame() const { return Frames()[_currentFrameIndex]; }

  int numberComics = 0;
  Button* nextFramePanelButton = nullptr;
  Button* nextFrameButton = nullptr;
  Button* previousFrameButton = nullptr;
  Text* frameText = nullptr;
  // Takes the title card away and turns the pages; without it they change at once.
  Animator* animator = nullptr;
  // Both come before the first picture.
  SceneObject* titleCard = nullptr;
  std::vector<std::string> startMessages;
  std::vector<ComicsPage> pages;

  std::function<void()> _callback;
  int _currentPageIndex = 0;
  int _currentFrameIndex = 0;
  // The line of the frame that comes next.
  int _currentBubbleIndex = 0;
  int _currentStartMessageIndex = 0;
  // The start messages are over.
  bool _previewCompleted = false;
  // The animation has yet to show the next picture.
  bool awaitingAnimation_ = false;
};
