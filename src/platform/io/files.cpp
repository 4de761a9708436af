#include "platform/io/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>

#include "platform/service.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

constexpr uintmax_t kLargestFile = uintmax_t{256} << 20;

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

// An open file that is closed however the scope ends.
class Descriptor {
 public:
  Descriptor(fs::path path, int flags)
      : path_(std::move(path)), fd_(open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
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
  void Sync() const {
    if (fsync(fd_) != 0) Fail();
  }

 private:
  [[noreturn]] void Fail() const {
    throw std::system_error(errno, std::generic_category(), "cannot write " + path_.string());
  }

  fs::path path_;
  int fd_;
};

}  // namespace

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

bool SaveExists(std::string_view path) {
  const std::optional<fs::path> full = Below(Service<Folders>().saves, path);
  std::error_code error;
  return full && fs::exists(*full, error);
}

std::optional<std::string> ReadSave(std::string_view path) {
  const std::optional<fs::path> full = Below(Service<Folders>().saves, path);
  return full ? ReadFile(*full) : std::nullopt;
}

std::vector<std::string> ListSaves(std::string_view folder) {
  return List<fs::directory_iterator>({Service<Folders>().saves}, folder, true);
}

void WriteSave(std::string_view path, std::string_view bytes) {
  const fs::path target = SavePathOrThrow(path);
  const fs::path draft = target.string() + ".new";
  fs::create_directories(target.parent_path());
  try {
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(bytes);
    file.Sync();
    fs::rename(draft, target);
  } catch (...) {
    std::error_code ignored;
    fs::remove(draft, ignored);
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
