/*
 * Reads and writes whole files, lists folders, runs programs and splits text for the rest of the
 * bake. A file that cannot be opened or written, or a program that fails, ends in an exception
 * from Fail that carries the message to report.
 */
#include "bake/files.h"

#include <glib.h>

#include <algorithm>
#include <fstream>

namespace bake {

std::string ReadFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) Fail("cannot read {}", file.string());
  std::string bytes(std::filesystem::file_size(file), '\0');
  stream.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing before the test brings out errors, such as a full disk, that the destructor would
  // swallow.
  if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) Fail("cannot write {}", file.string());
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

bool StaysInside(const Path& relative) {
  // Normalizing first resolves inner steps: a/../b is b and passes, a/../../b is ../b and does
  // not.
  return !relative.empty() && relative.is_relative() && *relative.lexically_normal().begin() != "..";
}

std::string RunProgram(const std::vector<std::string>& arguments, const Path& workingFolder) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  g_autofree char* output = nullptr;
  g_autofree char* errors = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  // False means the program could not be run at all; its own failure shows in the status.
  if (!g_spawn_sync(workingFolder.empty() ? nullptr : workingFolder.c_str(), argv.data(), nullptr,
                    G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &errors, &status, &error)) {
    Fail("{}", error->message);
  }
  std::string printed = std::string(output) + errors;
  if (status != 0) Fail("{} failed: {}", arguments[0], printed);
  return printed;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    // At the last piece end can be npos: substr stops at the text's end and the next search gives
    // npos, which ends the loop.
    const size_t end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string Lower(std::string text) {
  for (char& letter : text) letter = g_ascii_tolower(letter);
  return text;
}

}  // namespace bake
