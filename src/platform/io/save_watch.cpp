#include "platform/io/save_watch.h"

#include <cerrno>
#include <system_error>

#include "platform/io/files.h"

namespace {

SaveWatch::Failure FailureOf(const std::exception& error) {
  SaveWatch::Failure failure{.folder = Service<Files::Folders>().saves, .reason = error.what()};
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  if (!system) return failure;
  failure.reason = system->code().message();
  switch (system->code().value()) {
    case ENOSPC:
    case EDQUOT:
    // A limit on the size of files stops a save just as a full disk does.
    case EFBIG:
      failure.cause = SaveWatch::Cause::NoSpace;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      failure.cause = SaveWatch::Cause::NoPermission;
      break;
    default:
      break;
  }
  return failure;
}

}  // namespace

void SaveWatch::Write(const std::string& file, const std::function<void()>& write,
                      std::function<void()> again) {
  try {
    write();
  } catch (const std::exception& error) {
    Failed(file, std::move(again), error);
    throw;
  }
  Worked(file);
}

void SaveWatch::Failed(const std::string& file, std::function<void()> again, const std::exception& error) {
  const bool told = failure_.has_value();
  unsaved_.insert_or_assign(file, std::move(again));
  failure_ = FailureOf(error);
  if (!told) OnFailing(*failure_);
}

void SaveWatch::Worked(const std::string& file) {
  unsaved_.erase(file);
  if (catchingUp_) return;
  if (IsFailing()) CatchUp();
  if (IsFailing() || !failure_) return;
  failure_.reset();
  OnWorkingAgain();
}

// A file that fails again is back on the list; one that its writer no longer keeps is dropped from it.
void SaveWatch::CatchUp() {
  catchingUp_ = true;
  for (const auto& [file, again] : std::exchange(unsaved_, {})) {
    try {
      again();
    } catch (const std::exception&) {
      continue;
    }
  }
  catchingUp_ = false;
}
