#pragma once

#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/text_layout.h"

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The point of a rectangle that an alignment names, from (0, 0) at the bottom left to (1, 1).
inline Vec2 PointOf(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

// Which sides of an object's rectangle follow its content.
enum class FitContent { None, Width, Height, Both };
inline bool FitsWidth(FitContent fit) { return fit == FitContent::Width || fit == FitContent::Both; }
inline bool FitsHeight(FitContent fit) { return fit == FitContent::Height || fit == FitContent::Both; }
void FitToContent(SceneObject& object, FitContent fit, Vec2 content);

// A label in its object's rectangle; a side of no length sets no limit. Change any field at any time: it is
// laid out again only when it has changed and is drawn or measured.
class Text : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { SetFit(fit_); }
  void OnLayout() override;
  void Draw(Painter& painter) override;
  // The colour is that of plain letters, and must not stain tagged ones or the outline.
  Color Tint() const override { return Color().WithAlpha(color.a); }

  // At full size: the width without wrapping, and the height when wrapped to the rectangle.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // The size it is shown at, after shrinking.
  float FittedSize() const { return Layout().size; }
  // As it is shown: the number of lines, and the width of the longest.
  std::size_t LineCount() const { return Layout().lines.lines.size(); }
  float LinesWidth() const { return Layout().lines.width * Layout().size; }
  // Whether even the smallest size leaves the rectangle or splits a word.
  bool Overflows() const { return Layout().overflows; }
  // The characters that the font lacks.
  std::u32string MissingGlyphs() const;
  void SetFit(FitContent fit);

  // The id of the <link> at a screen position; empty when there is none.
  std::string LinkAt(Vec2 screen) const;
  void TintLink(const std::string& id, Color tint);
  // Where the pen stands before that letter of the first line, in the object's coordinates.
  Vec2 PenBefore(std::size_t letter) const;

  // How often any text has been laid out in this run.
  static int LayoutCount();

  std::string text;
  float size = 48;
  // It shrinks as far as this to fit the rectangle.
  float minSize = 28;
  bool bold = false;
  Align align = Align::Center;
  bool wrap = true;
  // Whether <b>, <color=#rrggbb> and <link=id> count. Switch it off for what a player typed.
  bool tags = true;
  float lineSpacing = 1;
  float outline = 0;
  Color outlineColor{0.29f, 0.17f, 0.1f, 1};
  Vec2 shadow{0};
  Color shadowColor{0, 0, 0, 0.45f};

 private:
  struct Frame {
    Vec2 box{-1};
    float size = 0, minSize = 0, lineSpacing = 0;
    bool wrap = false;
    bool operator==(const Frame&) const = default;
  };
  // A layout, after what it was made from.
  struct Cached {
    std::string text;
    bool bold = false, tags = false;
    Frame frame;

    RichText rich;
    TextLines lines;
    float naturalWidth = 0;  // In ems.
    float size = 0;
    bool overflows = false;
  };

  const Cached& Layout() const;
  TextLines LinesAt(float atSize) const;
  float HeightOf(std::size_t lineCount, float atSize) const;
  Vec2 LineStart(std::size_t line) const;
  template <class Visit>
  void ForEachLetter(Visit visit) const;

  FitContent fit_ = FitContent::None;
  mutable Cached cached_;
};
