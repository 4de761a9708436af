#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string ReadFile(const Path& file);
// Makes the file's folders too.
void WriteFile(const Path& file, std::string_view bytes);
// Every file below the folder, or those with the extension (".svg"), sorted. A missing folder has none.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension = {});
// Whether a relative path stays inside whatever folder it is appended to.
bool StaysInside(const Path& relative);

// Runs a program without a shell and returns what it printed; throws that text if the program fails.
std::string RunProgram(const std::vector<std::string>& arguments, const Path& workingFolder = {});

// The pieces between any of the separators, without empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");
std::string Lower(std::string text);

}  // namespace bake
