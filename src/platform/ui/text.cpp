/*
 * Lays out, measures and draws a label. Layout() parses the text, breaks it into lines and shrinks
 * it until it fits, then keeps the result in `cached_`, which the measuring, hit testing and
 * drawing code reads. LineStart(), LinesAt() and ForEachLetter() use that cache as it stands, so
 * Layout() has to run before them. Widths in the cache are in ems and become units when multiplied
 * by a size.
 */
#include "platform/ui/text.h"

#include <limits>

#include "platform/gfx/fonts.h"
#include "platform/gfx/stage.h"

namespace {

// In ems. The baseline puts capitals in the middle of the line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.94f;
constexpr float kShrinkStep = 1;
// Keeps rounding from wrapping a text in a box that was measured from it.
constexpr float kSlack = 0.5f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

struct LayoutTally {
  int count = 0;
};

// Letters are drawn from pictures 1.4 to 2 times as large as they show, which keeps them sharp between
// pixels, and lets a label that grows or shrinks get by with a few sizes.
int RasterSize(float shownPixels) {
  // Rounds twice the shown size down to a half power of two: 48 pixels give 96, whose doubled
  // logarithm 13.17 becomes 13, so the raster size is 91. Past 128 shown pixels it stays at 256.
  const float halfOctaves = std::floor(2 * std::log2(std::clamp(2 * shownPixels, 16.0f, 256.0f)));
  return static_cast<int>(std::lround(std::exp2(halfOctaves / 2)));
}

}  // namespace

void FitToContent(SceneObject& object, FitContent fit, Vec2 content) {
  // What the rectangle has beyond the object's own size is taken off again. A rectangle 300 wide
  // on a size of 100 needs a size of 50 to become 250 wide.
  const Vec2 stretch = object.RectSize() - object.Size();
  Vec2 size = object.Size();
  if (FitsWidth(fit)) size.x = content.x - stretch.x;
  if (FitsHeight(fit)) size.y = content.y - stretch.y;
  if (glm::distance(size, object.Size()) > kSlack / 4) object.SetSize(size);
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELDS(text, size, minSize, bold, align, wrap, tags, lineSpacing, outline, outlineColor, shadow,
         shadowColor, fit_);
}

int Text::LayoutCount() { return Service<LayoutTally>().count; }

void Text::SetFit(FitContent fit) {
  fit_ = fit;
  SetPhase(Phase::Layout, fit != FitContent::None);
  OnLayout();
}

void Text::OnLayout() {
  if (fit_ == FitContent::None) return;
  const Cached& layout = Layout();
  FitToContent(Object(), fit_,
               {layout.lines.width * layout.size, HeightOf(layout.lines.lines.size(), layout.size)});
}

// Works on two levels: new letters are parsed and broken again, while a new frame only breaks the
// known letters again. The reference points into `cached_`, so a later call can change what it
// shows.
const Text::Cached& Text::Layout() const {
  Vec2 box = Object().RectSize();
  // A side that follows the content sets no limit. This also keeps the frame equal after
  // FitToContent() has changed that side, so the fit does not cause another layout.
  if (box.x <= 0 || FitsWidth(fit_)) box.x = kNoLimit;
  if (box.y <= 0 || FitsHeight(fit_)) box.y = kNoLimit;
  const Frame frame{box, size, minSize, lineSpacing, wrap};
  const bool sameLetters = cached_.text == text && cached_.bold == bold && cached_.tags == tags;
  if (sameLetters && cached_.frame == frame) return cached_;

  ++Service<LayoutTally>().count;
  if (!sameLetters) {
    cached_.rich = RichText::Parse(text, bold, tags, Service<Fonts>());
    cached_.naturalWidth = BreakLines(cached_.rich.letters, kNoLimit).width;
    cached_.text = text;
    cached_.bold = bold;
    cached_.tags = tags;
  }
  cached_.frame = frame;
  // Never above `size`: with size 20 and minSize 28 the text stays at 20 and is not shrunk.
  const float smallest = std::max(1.0f, std::min(minSize, size));
  cached_.size = std::max(size, smallest);
  for (;;) {
    cached_.lines = LinesAt(cached_.size);
    cached_.overflows = cached_.lines.splitWord || cached_.lines.width * cached_.size > box.x + kSlack ||
                        HeightOf(cached_.lines.lines.size(), cached_.size) > box.y + kSlack;
    if (!cached_.overflows || cached_.size <= smallest) return cached_;
    // The last step lands exactly on `smallest`, which ends the loop. From 48 down to 28 that is
    // at most 21 attempts.
    cached_.size = std::max(smallest, cached_.size - kShrinkStep);
  }
}

TextLines Text::LinesAt(float atSize) const {
  // The box is in units and the limit in ems: 480 units at size 48 allow just over 10 ems.
  return BreakLines(cached_.rich.letters, wrap ? (cached_.frame.box.x + kSlack) / atSize : kNoLimit);
}

float Text::HeightOf(size_t lineCount, float atSize) const {
  // Needs at least one line, which BreakLines() always gives, since zero would wrap around.
  // Spacing stretches only the steps between lines: three lines at size 50 are 180 high, and 240
  // with a spacing of 1.5.
  return atSize * kLineHeight * (1 + static_cast<float>(lineCount - 1) * lineSpacing);
}

float Text::PreferredWidth() const { return Layout().naturalWidth * size; }

float Text::PreferredHeight() const {
  // Brings the letters and the frame up to date, which LinesAt() reads.
  Layout();
  return HeightOf(LinesAt(size).lines.size(), size);
}

std::u32string Text::MissingGlyphs() const {
  std::u32string missing;
  for (const Letter& letter : Layout().rich.letters) {
    if (letter.code != '\n' && !Service<Fonts>().Has(letter.code, letter.bold)) missing += letter.code;
  }
  return missing;
}

Vec2 Text::LineStart(size_t line) const {
  const std::vector<TextLine>& lines = cached_.lines.lines;
  const Rect area = Object().LocalRect();
  const Vec2 block(lines[line].width * cached_.size, HeightOf(lines.size(), cached_.size));
  // Each line is aligned by its own width, but vertically by the height of the whole block.
  const Vec2 corner = area.min + (area.Size() - block) * PointOf(align);
  const float drop = kBaseline + static_cast<float>(line) * kLineHeight * lineSpacing;
  // Lines run downwards from the top of the block. A single line at size 50 is 60 high and has its
  // baseline 47 below the top.
  return {corner.x, corner.y + block.y - drop * cached_.size};
}

template <class Visit>
void Text::ForEachLetter(Visit visit) const {
  const std::vector<TextLine>& lines = cached_.lines.lines;
  for (size_t line = 0; line < lines.size(); ++line) {
    Vec2 pen = LineStart(line);
    for (size_t at = lines[line].begin; at < lines[line].end; ++at) {
      const Letter& letter = cached_.rich.letters[at];
      visit(letter, pen);
      pen.x += letter.advance * cached_.size;
    }
  }
}

Vec2 Text::PenBefore(size_t letter) const {
  const std::vector<Letter>& letters = Layout().rich.letters;
  Vec2 pen = LineStart(0);
  // An index past the end gives the place after the last letter.
  for (size_t at = 0; at < std::min(letter, letters.size()); ++at)
    pen.x += letters[at].advance * cached_.size;
  return pen;
}

std::string Text::LinkAt(Vec2 screen) const {
  const Cached& layout = Layout();
  const Vec2 point = Stage::ToScreen(Object()).Inverse() * screen;
  std::string id;
  ForEachLetter([&](const Letter& letter, Vec2 pen) {
    // The cell is as high as a line, from 0.26 em below the baseline to 0.94 em above it, so the
    // gaps inside and around a letter count as hits too.
    const Rect cell{pen + Vec2(0, kBaseline - kLineHeight) * layout.size,
                    pen + Vec2(letter.advance, kBaseline) * layout.size};
    if (letter.link >= 0 && cell.Contains(point)) id = layout.rich.links[static_cast<size_t>(letter.link)];
  });
  return id;
}

// The tint lives in the cached letters, so it lasts until the text, `bold` or `tags` change and
// the letters are parsed again. Layout() comes first, or a pending parse would wipe it out.
void Text::TintLink(const std::string& id, Color tint) {
  Layout();
  for (Letter& letter : cached_.rich.letters) {
    if (letter.link >= 0 && cached_.rich.links[static_cast<size_t>(letter.link)] == id) letter.color = tint;
  }
}

void Text::Draw(Painter& painter) {
  if (text.empty() || color.a <= 0) return;
  const float shownSize = Layout().size;
  Fonts& fonts = Service<Fonts>();
  const int raster = RasterSize(shownSize * painter.PixelsPerUnit());
  const float unitsPerPixel = shownSize / static_cast<float>(raster);
  // Measured against the full size, so the outline shrinks along with the text. An outline of 4 at
  // size 48 takes 8 of 91 raster pixels; a thinner one still gets at least one.
  const float stroke = std::round(outline / std::max(size, 1.0f) * static_cast<float>(raster));
  const int outlinePixels = outline > 0 ? std::clamp(static_cast<int>(stroke), 1, raster) : 0;

  const auto paint = [&](int glyphOutline, Vec2 offset, std::optional<Color> plain) {
    ForEachLetter([&](const Letter& letter, Vec2 pen) {
      const Fonts::Glyph& glyph = fonts.Picture({letter.code, letter.bold, raster, glyphOutline});
      if (!glyph.page) return;
      const Vec2 corner = pen + offset + Vec2(glyph.left, glyph.top - glyph.area.height) * unitsPerPixel;
      const Rect area{corner, corner + Vec2(glyph.area.width, glyph.area.height) * unitsPerPixel};
      // The alpha of `color` is left out here because Tint() carries it.
      painter.Shape(glyph.page, glyph.area, Painter::CornersOf(area),
                    plain.value_or(letter.color.value_or(color.WithAlpha(1))));
    });
  };
  // Each pass covers the whole text before the next begins, so a letter's outline cannot lie over
  // its neighbour's face.
  if (shadow != Vec2(0)) paint(outlinePixels, shadow, shadowColor);
  if (outlinePixels > 0) paint(outlinePixels, Vec2(0), outlineColor);
  paint(0, Vec2(0), std::nullopt);
}
