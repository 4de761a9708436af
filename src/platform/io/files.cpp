#include "platform/io/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>

#include "platform/log.h"
#include "platform/service.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

// What a draft's name ends with. Nothing else in the save folder does.
constexpr std::string_view kDraftEnding = ".new";

std::optional<fs::path> Below(const fs::path& folder, std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  return folder / fs::path(path).relative_path();
}

fs::path SavePathOrThrow(std::string_view path) {
  if (std::optional<fs::path> full = Below(Service<Folders>().saves, path)) return *full;
  throw std::invalid_argument(fmt::format("\"{}\" is outside the save folder", path));
}

template <class Iterator>
std::vector<std::string> List(const std::vector<fs::path>& roots, std::string_view folder, bool filesOnly) {
  std::set<std::string> names;
  for (const fs::path& root : roots) {
    const std::optional<fs::path> full = Below(root, folder);
    if (!full) continue;
    std::error_code error;
    for (Iterator entry(*full, error); !error && entry != Iterator(); entry.increment(error)) {
      if (!filesOnly || entry->is_regular_file(error)) {
        names.insert(entry->path().lexically_relative(*full).generic_string());
      }
    }
  }
  return {names.begin(), names.end()};
}

// An open file that is closed however the scope ends. Its failures name the file and what was being done.
class Descriptor {
 public:
  Descriptor(fs::path path, int flags, const char* doing)
      : path_(std::move(path)), doing_(doing), fd_(open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
    if (fd_ < 0) Fail();
  }
  ~Descriptor() { close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) Fail();
      if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
  }
  // A file system that cannot sync says so, and keeps what it can.
  void Sync() const {
    if (fsync(fd_) != 0 && errno != EINVAL) Fail();
  }
  struct stat Stat() const {
    struct stat about{};
    if (fstat(fd_, &about) != 0) Fail();
    return about;
  }
  std::string Read(size_t size) const {
    std::string bytes(size, '\0');
    for (size_t done = 0; done < size;) {
      const ssize_t read = ::read(fd_, bytes.data() + done, size - done);
      if (read < 0 && errno != EINTR) Fail();
      if (read == 0) throw std::runtime_error("it ends before its size");
      if (read > 0) done += static_cast<size_t>(read);
    }
    return bytes;
  }

 private:
  [[noreturn]] void Fail() const {
    throw std::system_error(errno, std::generic_category(),
                            fmt::format("cannot {} {}", doing_, path_.string()));
  }

  fs::path path_;
  const char* doing_;
  int fd_;
};

// Beside the file, and named after this process, so that no other can write into it or install it; a
// draft that a killed process left with the same number is passed over.
fs::path FreeDraft(const fs::path& target) {
  for (int number = 0;; ++number) {
    fs::path draft = fmt::format("{}.{}-{}{}", target.string(), getpid(), number, kDraftEnding);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(draft, error))) return draft;
  }
}

// Only once its folder is synced is a renamed file sure to outlast a power cut.
void SyncFolder(const fs::path& folder) {
  Descriptor(folder, O_RDONLY | O_DIRECTORY, "sync the folder").Sync();
}

// Drafts of any process, this game's older versions included: their writes ended with the process.
void ClearDrafts(const fs::path& folder) {
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (entry->path().filename().string().ends_with(kDraftEnding) && !entry->is_directory(ignored))
      fs::remove(entry->path(), ignored);
  }
}

}  // namespace

FolderInUse::FolderInUse(const fs::path& folder)
    : std::runtime_error(fmt::format("another game is running on the save folder {}", folder.string())),
      folder(folder) {}

FolderGuard::FolderGuard(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    ClearDrafts(folder);
    return;
  }
  const int cause = errno;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (cause == EWOULDBLOCK) throw FolderInUse(folder);
  Log::Warning("The save folder {} cannot be kept to this game alone: {}", folder.string(),
               std::generic_category().message(cause));
}

FolderGuard::~FolderGuard() {
  if (fd_ >= 0) close(fd_);
}

bool StaysInside(std::string_view path) {
  if (path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  return std::ranges::none_of(fs::path(path), [](const fs::path& step) { return step == ".."; });
}

std::optional<fs::path> DataPath(std::string_view path) {
  for (const fs::path& root : Service<Folders>().data) {
    std::error_code error;
    if (std::optional<fs::path> full = Below(root, path); full && fs::exists(*full, error)) return full;
  }
  return std::nullopt;
}

std::optional<std::string> ReadData(std::string_view path) {
  const std::optional<fs::path> full = DataPath(path);
  return full ? ReadFile(*full) : std::nullopt;
}

RoutineOf<std::optional<std::string>> ReadDataLater(std::string path) {
  co_await NextFrame();
  co_return ReadData(path);
}

std::vector<std::string> ListData(std::string_view folder) {
  return List<fs::directory_iterator>(Service<Folders>().data, folder, false);
}

std::vector<std::string> ListDataBelow(std::string_view folder) {
  return List<fs::recursive_directory_iterator>(Service<Folders>().data, folder, true);
}

// A link counts too, so that it is refused and set aside like any other file that cannot be used.
bool SaveExists(std::string_view path) {
  const std::optional<fs::path> full = Below(Service<Folders>().saves, path);
  std::error_code error;
  return full && fs::exists(fs::symlink_status(*full, error));
}

std::optional<std::string> ReadSave(std::string_view path, size_t largest) {
  const std::optional<fs::path> full = Below(Service<Folders>().saves, path);
  if (!full || !SaveExists(path)) return std::nullopt;
  if (fs::is_symlink(fs::symlink_status(*full))) throw std::runtime_error("it is a link");
  // Not blocking, so that a pipe in its place cannot hold up the game.
  const Descriptor file(*full, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, "read");
  const struct stat about = file.Stat();
  if (!S_ISREG(about.st_mode)) throw std::runtime_error("it is not a plain file");
  if (static_cast<uintmax_t>(about.st_size) > largest) {
    throw std::runtime_error(fmt::format("it is larger than {} bytes", largest));
  }
  return file.Read(static_cast<size_t>(about.st_size));
}

uintmax_t SaveSize(std::string_view path) {
  const std::optional<fs::path> full = Below(Service<Folders>().saves, path);
  std::error_code error;
  if (!full || !fs::is_regular_file(fs::symlink_status(*full, error))) return 0;
  const uintmax_t size = fs::file_size(*full, error);
  return error ? 0 : size;
}

std::vector<std::string> ListSaves(std::string_view folder) {
  return List<fs::directory_iterator>({Service<Folders>().saves}, folder, true);
}

void WriteSave(std::string_view path, std::string_view bytes) {
  const fs::path target = SavePathOrThrow(path);
  fs::create_directories(target.parent_path());
  const fs::path draft = FreeDraft(target);
  bool made = false;
  try {
    // Made afresh, so that whatever came to lie at its place, a link above all, is never written through.
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, "write");
    made = true;
    file.Write(bytes);
    file.Sync();
    fs::rename(draft, target);
    made = false;
    SyncFolder(target.parent_path());
  } catch (...) {
    std::error_code ignored;
    if (made) fs::remove(draft, ignored);
    throw;
  }
}

void RemoveSave(std::string_view path) { fs::remove(SavePathOrThrow(path)); }

std::string MoveSaveAside(std::string_view path) {
  std::string aside = fmt::format("{}.damaged", path);
  for (int number = 2; SaveExists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
  fs::rename(SavePathOrThrow(path), SavePathOrThrow(aside));
  return aside;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error || size > kLargestFile) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace Files
