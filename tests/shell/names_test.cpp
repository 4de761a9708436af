/*
 * Checks which characters a player's name may hold and how blanks are taken off its ends.
 */
#include "foundation/strings.h"
#include "shell/dialogs/dialogs.h"
#include "support/game_test.h"

namespace {

using Names = GameTest;

// The name field's font is the bold one.
TEST_F(Names, TheFilterKeepsWhatTheFontDrawsOnOneLine) {
  // Spaces the font can draw are admitted, such as U+00A0, while line and paragraph separators are
  // not, because they would break the single line.
  const std::vector<std::pair<char32_t, bool>> cases = {
      {U'A', true},       {U'ж', true},          {U'é', true},       {U'7', true},       {U' ', true},
      {U'\u00A0', true},  {U'\u2003', true},     {U'\u3000', false}, {U'\u2028', false}, {U'\u2029', false},
      {U'\u0085', false}, {U'\n', false},        {U'\t', false},     {U'א', false},      {U'ع', false},
      {U'中', false},     {U'/', false},         {U':', false},      {U'.', false},      {U'\u200B', false},
      {U'\uFEFF', false}, {U'\U0001F600', false}};
  for (const auto& [character, admitted] : cases) {
    EXPECT_EQ(InputFieldSymbolController::Admits(character, true), admitted)
        << "U+" << std::hex << static_cast<uint32_t>(character);
  }
}

// Blanks outside ASCII count too, but those between words stay. Text made of blanks becomes empty,
// and a byte that isn't valid UTF-8 is kept while the space after it goes.
TEST(TrimUnicodeSpace, TakesEveryBlankOffBothEnds) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {" Ann ", "Ann"}, {"\u3000\u2003Ann\u00A0", "Ann"}, {"\u3000\u2003\u00A0", ""},
      {"", ""},         {"Ann\u3000Bob", "Ann\u3000Bob"}, {"\u2028Ann\u2029", "Ann"},
      {"\xff ", "\xff"}};
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(Strings::TrimUnicodeSpace(text), trimmed) << text;
}

}  // namespace
