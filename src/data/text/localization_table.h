#pragma once

#include <map>
#include <string>
#include <string_view>

// The texts of one language, by key.
using LocalizationTable = std::map<std::string, std::string, std::less<>>;

// Reads lines of "key,text". A text may be quoted, and "<br>" is a line break. The first line with a key
// wins.
LocalizationTable ParseLocalizationTable(std::string_view file);

// The text with "{0}", "{1}"... replaced by the arguments; "{0:00}" pads with zeros. A text may come from any
// table, so whatever else stands in braces is left as it is.
std::string FormatText(std::string_view text, std::initializer_list<std::string> arguments);
