#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/event.h"
#include "platform/service.h"

// Whether what the game saves reaches the save folder. Every writer of the folder reports here how each of
// its files went, so that the game hears the moment its saves begin to fail and the moment they all work
// again. A file whose last write failed is written again, as it is then, with the next write that works.
class SaveWatch {
 public:
  static SaveWatch& I() { return Service<SaveWatch>(); }

  enum class Cause { NoSpace, NoPermission, Other };
  struct Failure {
    std::filesystem::path folder;
    Cause cause = Cause::Other;
    // The system's own words, for a cause of no other kind.
    std::string reason;
  };

  // Runs `write`, which saves the file; a failure is reported, and thrown on. Should it fail, `again` is
  // called with a later write that works, to save the file afresh as it is then, through this watch.
  void Write(const std::string& file, const std::function<void()>& write, std::function<void()> again);

  bool IsFailing() const { return !unsaved_.empty(); }
  // The latest failure, while saves fail.
  const std::optional<Failure>& CurrentFailure() const { return failure_; }

  // As the first file fails while all others are saved.
  Event<const Failure&> OnFailing;
  // As the last file that had failed is saved.
  Event<> OnWorkingAgain;

 private:
  void Failed(const std::string& file, std::function<void()> again, const std::exception& error);
  void Worked(const std::string& file);
  void CatchUp();

  // The files whose last write failed, with the way to save them afresh.
  std::map<std::string, std::function<void()>> unsaved_;
  std::optional<Failure> failure_;
  bool catchingUp_ = false;
};
