#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"

// The two folders that the game may touch: the read-only game data folder and the save folder. Paths are
// relative to them (a leading slash is ignored), and a path that would leave its folder names no file.
namespace Files {

// Where the folders are in this run.
struct Folders {
  // Searched in order, so that a test can lay a few files over the game's.
  std::vector<std::filesystem::path> data;
  std::filesystem::path saves;
};

// Whether the path stays inside whatever folder it is joined to.
bool StaysInside(std::string_view path);

// The full path of a file or folder of the game data folder that exists.
std::optional<std::filesystem::path> DataPath(std::string_view path);
std::optional<std::string> ReadData(std::string_view path);
// The same as an awaited read, which ends in the next frame.
RoutineOf<std::optional<std::string>> ReadDataLater(std::string path);
// The names of the files and folders in a folder, sorted.
std::vector<std::string> ListData(std::string_view folder);
// The files at any depth below a folder, as paths from it, sorted.
std::vector<std::string> ListDataBelow(std::string_view folder);

// In bytes: no file larger than this is read, and a reader may name a smaller bound.
inline constexpr size_t kLargestFile = size_t{256} << 20;

bool SaveExists(std::string_view path);
// Nothing when there is no such file. Throws std::runtime_error, before it reads a byte, for a link or
// anything else that is not a plain file, and for a file larger than `largest` bytes; and when it fails.
std::optional<std::string> ReadSave(std::string_view path, size_t largest = kLargestFile);
// In bytes; 0 for a file that is missing or not plain.
uintmax_t SaveSize(std::string_view path);
std::vector<std::string> ListSaves(std::string_view folder);
// Replaces the file all at once and makes its folder if need be: whenever the run is killed or the power
// fails, the file is whole, in its old or its new state. It never writes through a link, and each write has a
// draft of its own. These three throw when they fail.
void WriteSave(std::string_view path, std::string_view bytes);
void RemoveSave(std::string_view path);
// Renames a damaged file so that nothing overwrites it, and gives the new path.
std::string MoveSaveAside(std::string_view path);

// Another game is running on the save folder.
class FolderInUse : public std::runtime_error {
 public:
  explicit FolderInUse(const std::filesystem::path& folder);
  std::filesystem::path folder;
};

// Keeps the save folder to one game at a time: every save writes the game's whole copy in memory, so two
// games on one folder would undo each other's progress. It is a lock that the system drops with the process,
// however that ends, so a kill leaves nothing behind. Taking it makes the folder if need be and clears the
// drafts that a killed game left; a folder that cannot be opened is left unguarded, and its saves fail.
class FolderGuard {
 public:
  // Throws FolderInUse, having written nothing, when another game holds the folder.
  explicit FolderGuard(const std::filesystem::path& folder);
  ~FolderGuard();
  FolderGuard(const FolderGuard&) = delete;
  FolderGuard& operator=(const FolderGuard&) = delete;

 private:
  int fd_ = -1;
};

// Any file, by its full path. Empty when it cannot be read or is unreasonably large.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace Files
