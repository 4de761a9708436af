#include "bake/unused.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

#include "bake/svg.h"

namespace bake {
namespace {

// The palette, which every sheet imports.
constexpr std::string_view kPalette = "shared.svg";

bool IsWordLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

// C++ without its comments, which ask for nothing. Strings end with their line, as the code's do.
std::string WithoutComments(std::string_view code) {
  std::string kept;
  char quote = 0;
  for (size_t at = 0; at < code.size(); ++at) {
    const char letter = code[at];
    if (quote) {
      if (letter == '\\') {
        kept += code.substr(at++, 2);
        continue;
      }
      if (letter == quote || letter == '\n') quote = 0;
    } else if (code.substr(at, 2) == "//") {
      at = std::min(code.find('\n', at), code.size()) - 1;
      continue;
    } else if (code.substr(at, 2) == "/*") {
      at = std::min(code.find("*/", at), code.size()) + 1;
      kept += ' ';
      continue;
    } else if (letter == '"' || letter == '\'') {
      quote = letter;
    }
    kept += letter;
  }
  return kept;
}

// The same name with each run of digits as one '#', as families write it.
std::string WithDigitsAsMarks(std::string_view name) {
  std::string marked;
  for (size_t i = 0; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
      marked += name[i];
    } else if (marked.empty() || marked.back() != '#') {
      marked += '#';
    }
  }
  return marked;
}

// The words that a text mentions, in lower case. A path such as `Templates/Objects/tent01.json` also yields
// each run of its parts (`objects/tent01`, `tent01`) and those without the extension, and each word also
// comes with its digits as marks.
class Words {
 public:
  void AddText(std::string_view text) {
    for (size_t start = 0; start < text.size();) {
      if (!IsWordLetter(text[start])) {
        ++start;
        continue;
      }
      size_t end = start;
      while (end < text.size() && (IsWordLetter(text[end]) || text[end] == '/' || text[end] == '.')) ++end;
      AddPath(text.substr(start, end - start));
      start = end;
    }
  }

  bool Contains(const std::string& word) const { return words_.contains(word); }

 private:
  void AddPath(std::string_view path) {
    const std::vector<std::string> parts = Split(Lower(std::string(path)), "/");
    for (size_t first = 0; first < parts.size(); ++first) {
      std::string run;
      for (size_t last = first; last < parts.size(); ++last) {
        run += (last == first ? "" : "/") + parts[last];
        Add(run);
        if (const size_t dot = run.rfind('.'); dot != run.npos && dot > run.rfind('/') + 1) {
          Add(run.substr(0, dot));
        }
      }
    }
  }

  void Add(std::string word) {
    while (!word.empty() && word.back() == '.') word.pop_back();
    if (word.empty()) return;
    words_.insert(WithDigitsAsMarks(word));
    words_.insert(std::move(word));
  }

  std::set<std::string> words_;
};

// Whether the values of a field of a scene, template or animation name templates or animations, which may
// share their names with pictures.
bool NamesTemplates(std::string field) {
  field = Lower(std::move(field));
  return field == "template" || field == "animation" || field.find("prefab") != field.npos;
}

// A family of names that the code builds: the `kind` of name that fits `pattern` is asked for when `word`,
// with the part that matched `*` in its place, is a word. `#` stands for digits in both. A family without a
// word is always asked for, from outside the content.
struct Family {
  std::string kind;
  std::string pattern;
  std::string word;
  std::string line;
  std::regex matcher;
  bool always = false;
  bool fits = false;
};

std::regex MatcherOf(std::string_view pattern) {
  std::string expression;
  for (const char letter : pattern) {
    if (letter == '*') {
      expression += "([a-z0-9_]+?)";
    } else if (letter == '#') {
      expression += "[0-9]+";
    } else {
      if (!IsWordLetter(letter)) expression += '\\';
      expression += letter;
    }
  }
  return std::regex(expression);
}

// Lines of `kind pattern <- word`, with # comments.
std::vector<Family> ReadFamilies(const Path& file) {
  std::vector<Family> families;
  int number = 0;
  for (const std::string& line : Split(ReadFile(file), "\n")) {
    ++number;
    const std::vector<std::string> words = Split(line.substr(0, line.find(" #")));
    if (words.empty() || words[0].starts_with('#')) continue;
    const std::string where = fmt::format("{}:{}", file.filename().string(), number);
    const bool always = words.size() == 2;
    if (!always && (words.size() != 4 || words[2] != "<-" || std::ranges::count(words[1], '*') > 1 ||
                    std::ranges::count(words[3], '*') != std::ranges::count(words[1], '*')))
      Fail("{}: \"{}\" is not `kind name` or `kind name <- word` with one * or none on each side", where,
           line);
    families.push_back({words[0], Lower(words[1]), always ? "" : Lower(words[3]), where,
                        MatcherOf(Lower(words[1])), always});
  }
  return families;
}

// What might be unused: a `kind` of `name`, defined in `source`.
struct Candidate {
  std::string kind;
  std::string name;
  std::string source;
};

// The pictures of a sheet that need a name to be used.
struct SheetNames {
  Path file;
  std::vector<std::string> sprites;
  bool hasLoose = false;
};

class Survey {
 public:
  Survey(Path content, std::vector<Family> families)
      : content_(std::move(content)), families_(std::move(families)) {}

  void ReadWords(const std::vector<Path>& codeFolders) {
    for (const Path& folder : codeFolders) {
      for (const Path& file : FilesUnder(folder)) {
        if (file.extension() == ".h" || file.extension() == ".cpp")
          words_.AddText(WithoutComments(ReadFile(file)));
      }
    }
    for (const Path& file : FilesUnder(content_)) {
      const std::string top = file.lexically_relative(content_).begin()->string();
      if (top == "text" || top == "art") continue;
      const std::string text = ReadFile(file);
      nlohmann::json json;
      if (file.extension() == ".json") {
        json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
      }
      if (json.is_discarded() || json.is_null()) {
        words_.AddText(text);
      } else {
        AddWordsOf(json, false);
      }
    }
    // The game plays each level by its number.
    for (const Path& file : FilesUnder(content_ / "levels")) words_.AddText(NameOf(file));
  }

  // Sheets name the sheets they import and the lands they paint, and a land names what it plants. The
  // pictures that they hold are candidates.
  void ReadArt() {
    SvgLibrary art(content_ / "art");
    for (const Path& file : FilesUnder(content_ / "art", ".svg")) {
      const Path relative = file.lexically_relative(content_ / "art");
      const Sheet& sheet = art.Load(relative);
      words_.AddText(sheet.Root().attribute("data-import").value());
      // A land's words and layers, which name what it plants.
      for (const pugi::xpath_node item : sheet.Root().child("metadata").select_nodes(".//*")) {
        for (const pugi::xml_attribute value : item.node().attributes()) words_.AddText(value.value());
      }
      const std::string folder = Lower(relative.parent_path());
      SheetNames names{relative};
      for (const Sprite& sprite : sheet.Sprites()) {
        words_.AddText(sprite.node.attribute("data-island").value());
        // A loose picture is read by the file it is baked to.
        if (!sprite.file.empty()) {
          names.hasLoose = true;
        } else if (!folder.empty()) {
          names.sprites.push_back(folder + "/" + Lower(sprite.id));
        }
      }
      sheets_.push_back(std::move(names));
    }
  }

  void ReadTexts() {
    for (const Path& file : FilesUnder(content_ / "text/en", ".csv")) {
      for (const std::string& line : Split(ReadFile(file), "\r\n")) {
        if (!line.starts_with('#') && line.find(',') != line.npos)
          candidates_.push_back({"text", line.substr(0, line.find(',')), NameOf(file)});
      }
    }
  }

  void ReadFiles() {
    const auto add = [&](const char* kind, const char* folder, bool bare) {
      for (const Path& file : FilesUnder(content_ / folder)) {
        Path name = file.lexically_relative(content_ / folder);
        if (bare) name.replace_extension();
        candidates_.push_back({kind, name.string(), NameOf(file)});
      }
    };
    add("template", "templates", true);
    add("animation", "animations", true);
    add("music", "music", true);
    add("sound", "sounds", true);
    add("data", "data", false);
    for (const Path& file : FilesUnder(content_ / "map"))
      candidates_.push_back({"map", "map/" + file.filename().string(), NameOf(file)});
  }

  // Prints what is unused, and returns how many there were.
  int Report() {
    int unused = 0;
    const auto report = [&](const Candidate& each) {
      fmt::print("{}: the {} {} is never used\n", each.source, each.kind, each.name);
      ++unused;
    };
    for (const Candidate& each : candidates_) {
      if (!IsUsed(each)) report(each);
    }
    for (const auto& [file, sprites, hasLoose] : sheets_) {
      bool anyUsed = hasLoose;
      for (const std::string& sprite : sprites) {
        if (IsUsed({"picture", sprite, ""})) {
          anyUsed = true;
        } else {
          report({"picture", sprite, "art/" + file.string()});
        }
      }
      const Candidate sheet{"sheet", Lower(file.string()), "art/" + file.string()};
      if (!IsUsed(sheet) && !anyUsed && file != kPalette) report(sheet);
    }
    for (const Family& family : families_) {
      if (!family.fits) {
        fmt::print("{}: no {} fits {}\n", family.line, family.kind, family.pattern);
        ++unused;
      }
    }
    return unused;
  }

 private:
  void AddWordsOf(const nlohmann::json& json, bool namesTemplates) {
    if (json.is_string()) {
      (namesTemplates ? templateWords_ : words_).AddText(json.get_ref<const std::string&>());
    } else if (json.is_object()) {
      for (const auto& [field, value] : json.items()) AddWordsOf(value, NamesTemplates(field));
    } else if (json.is_array()) {
      for (const nlohmann::json& value : json) AddWordsOf(value, namesTemplates);
    }
  }

  std::string NameOf(const Path& file) const { return file.lexically_relative(content_).string(); }

  bool IsUsed(const Candidate& candidate) {
    const std::string name = Lower(candidate.name);
    const auto contains = [&](const std::string& word) {
      return words_.Contains(word) || (candidate.kind != "picture" && templateWords_.Contains(word));
    };
    // The game finds a data file by its path below the data folder, or by its name within a folder it knows.
    bool used = contains(name) || (candidate.kind == "data" && contains(Path(name).filename().string()));
    for (Family& family : families_) {
      std::smatch match;
      if (family.kind != candidate.kind || !std::regex_match(name, match, family.matcher)) continue;
      family.fits = true;
      std::string word = family.word;
      if (const size_t hole = word.find('*'); hole != word.npos) word.replace(hole, 1, match[1].str());
      used = used || family.always || contains(word);
    }
    return used;
  }

  Path content_;
  std::vector<Family> families_;
  Words words_;
  Words templateWords_;
  std::vector<Candidate> candidates_;
  std::vector<SheetNames> sheets_;
};

}  // namespace

bool ReportUnused(const Path& content, const std::vector<Path>& codeFolders, const Path& families) {
  Survey survey(content, ReadFamilies(families));
  survey.ReadWords(codeFolders);
  survey.ReadArt();
  survey.ReadTexts();
  survey.ReadFiles();
  return survey.Report() == 0;
}

}  // namespace bake
