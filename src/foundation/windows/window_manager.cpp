/*
 * Finds windows by name in a list and passes requests on to them. OpenWindow and CloseWindow pick
 * the living windows whose name and state fit, activate them and leave the clip to them; the state
 * questions read what the windows have set. ZMT_WindowClipScenario does not use the manager: it
 * prepares its windows and awaits their clips itself.
 */
#include "foundation/windows/window_manager.h"

#include <algorithm>

#include "platform/input/input.h"

using enum ZMT_WindowStates;

void ZMT_WindowManager::Describe(Fields& fields) {
  FIELDS(Windows);
  fields.Action("OpenWindow", this, &ZMT_WindowManager::OpenByName);
  fields.Action("CloseWindow", this, &ZMT_WindowManager::CloseByName);
}

void ZMT_WindowManager::DoAwake() {
  if (!Windows.empty()) return;
  // Gathered once, so windows made later are not added here.
  for (const SceneObject* root : World::I().Roots()) {
    for (ZMT_BaseWindow* window : root->GetAllBelow<ZMT_BaseWindow>()) Windows.push_back(window);
  }
}

void ZMT_WindowManager::OpenWindow(const WindowNotice& onStartOpen, const WindowNotice& onFinishOpen,
                                   std::string_view name, bool force, bool modal, bool invertingClip) {
  for (ZMT_BaseWindow* window : Windows) {
    // The list holds plain pointers, and a window may have been destroyed since. Where several
    // windows fit, each gets the same notices and raises them itself.
    if (!Alive(window) || window->NameWindow != name || !CanOpen(window->State)) continue;
    SceneObject& object = window->Object();
    object.SetActive(true);
    // The largest index asks for the last place. This comes before Open, which places the shadow
    // by the window's index.
    if (window->SetAsLastSibling) object.SetSiblingIndex(std::numeric_limits<int>::max());
    window->Open(force, modal, invertingClip, onStartOpen, onFinishOpen);
  }
}

void ZMT_WindowManager::CloseWindow(const WindowNotice& onStartClose, const WindowNotice& onFinishClose,
                                    std::string_view name, bool force, bool invertingClip) {
  for (ZMT_BaseWindow* window : Windows) {
    if (!Alive(window) || window->NameWindow != name || !CanClose(window->State)) continue;
    window->Object().SetActive(true);
    window->Close(force, invertingClip, onStartClose, onFinishClose);
  }
}

ZMT_BaseWindow* ZMT_WindowManager::GetWindow(std::string_view name) const {
  const auto found = std::ranges::find(Windows, name, &ZMT_BaseWindow::NameWindow);
  return found == Windows.end() ? nullptr : *found;
}

ZMT_BaseWindow& ZMT_WindowManager::RequireWindow(std::string_view name) const {
  if (ZMT_BaseWindow* window = GetWindow(name)) return *window;
  throw DataError(fmt::format("the scene has no window \"{}\"", name));
}

bool ZMT_WindowManager::Is(std::string_view name, ZMT_WindowStates state) const {
  const ZMT_BaseWindow* window = GetWindow(name);
  // An unknown name answers no to every state.
  return window && window->State == state;
}

int ZMT_WindowManager::CountOpenWindows() const {
  return static_cast<int>(std::ranges::count_if(Windows, [](const ZMT_BaseWindow* window) {
    // Windows still opening count too, unlike in IsOpen.
    return window->State == Open || window->State == Opening;
  }));
}

bool ZMT_WindowManager::CanOpen(ZMT_WindowStates state) {
  // Only a fully open window is refused. One that is still opening accepts the call: the new
  // request replaces the old one with its notices and, unless forced, continues from the present
  // clip time.
  return state == ZMT_WindowStates::Close || state == Closing || state == Opening;
}

bool ZMT_WindowManager::CanClose(ZMT_WindowStates state) {
  // A window already closing may be asked again in the same way, for instance to force it shut.
  return state == Closing || state == Open || state == Opening;
}

void ZMT_WindowClipScenario::Describe(Fields& fields) {
  FIELDS(Windows);
  ACTION(PlayScenario);
}

void ZMT_WindowClipScenario::OnUpdate() {
  if (Service<Input>().KeyPressed(KeyOf('s'))) PlayScenario();
}

void ZMT_WindowClipScenario::PlayScenario() {
  // A press during a run is ignored, so two runs never drive the same windows at once.
  if (!scenarioPlaying.IsRunning()) scenarioPlaying = StartRoutine(Playing());
}

Routine ZMT_WindowClipScenario::Playing() {
  for (const ZMT_WindowInspector& step : Windows) {
    co_await Seconds(step.DelayBefore);
    step.Window->Object().SetActive(true);
    // PlayAnimation plays whatever CurrentClip holds, so the clip has to be chosen first.
    step.Window->SetAnimation(step.AnimationState);
    step.Window->SetState(step.AnimationState ? Opening : Closing);
    // Awaited, so DelayAfter counts from the end of the clip and the next step cannot overlap this
    // one.
    co_await step.Window->PlayAnimation(step.Force, step.Modal, step.InvertingClip, nullptr, nullptr);
    co_await Seconds(step.DelayAfter);
  }
}
