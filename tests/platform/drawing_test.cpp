/*
 * Draws small scenes and checks the result, either by sampling colours from a captured frame or by
 * reading sizes and counters. Scenes come from Show and ShowOnCanvas, which restart the engine, so
 * references to components are looked up again after each of them. Pictures and atlas pages are
 * loaded when drawn, so a Draw or Capture must come before their pixels, page counts or decoding
 * errors are checked. Positions are in view units with y upwards and the origin in the middle, and
 * ColorAt turns them into pixels.
 */
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_surface.h>

#include "interface_fixture.h"
#include "platform/gfx/atlas.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/ui/layout_group.h"

namespace {

using DrawingTest = InterfaceTest;

// The colour at a screen position as "rgb", each part rounded to 0, 1 (half) or 2 (full).
std::string ColorAt(const Surface& frame, Vec2 screen) {
  // Rows are stepped by pitch, which may be more than the width times 4 bytes.
  const glm::ivec2 pixel(Service<Display>().ScreenToPixel(screen));
  const auto* bytes = static_cast<const uint8_t*>(frame->pixels) + pixel.y * frame->pitch + pixel.x * 4;
  // Values up to 63 give 0, 64 to 191 give 1 and the rest 2, which absorbs small blending and JPEG
  // errors: 127 becomes (127 + 64) / 128 = 1.
  return fmt::format("{}{}{}", (bytes[0] + 64) / 128, (bytes[1] + 64) / 128, (bytes[2] + 64) / 128);
}

TEST_F(DrawingTest, ThingsAreSortedMaskedFilledAndBlended) {
  // Near lies lower than Far, so it is drawn in front. Hat's order of 5 counts only inside Far's
  // sorting group: it puts Hat over Head but not over Near.
  Show(R"(
    {"name": "Near", "position": [0, -10], "size": 100, "Image": {"color": "#ff0000"}},
    {"name": "Far", "SortingGroup": {}, "children": [
      {"name": "Hat", "position": [60, -50], "size": 100, "Image": {"color": "#00ff00", "order": 5}},
      {"name": "Head", "position": [120, -60], "size": 100, "Image": {"color": "#0000ff"}}]},
    {"name": "Glow", "position": [-30, 0], "size": 20, "Image": {"color": "#0000ff", "material": "Additive", "order": 1}},
    {"name": "Screen", "Canvas": {}, "children": [
      {"name": "Hole", "position": [500, 0], "size": 50, "Mask": {}, "CanvasGroup": {"alpha": 0.5}, "children": [
        {"name": "Masked", "size": 200, "Image": {}}]},
      {"name": "Bar", "position": [0, 400], "size": 200, "Image": {"fill": 0.25}},
      {"name": "Clock", "position": [0, -400], "size": 200, "Image": {"fill": 0.3, "fillFrom": "Radial"}}]})");
  const Surface frame = Stage::I().Capture();
  // At (30, -30) Near covers Hat, and at (-30, 0) blue is added to red. White at half alpha gives
  // 111 inside Hole, while (540, 0) is inside Masked but outside the mask. A quarter of Bar ends
  // at x = -50, between the samples at -60 and -40. Clock fills 0.3 of a turn clockwise from the
  // top, 108 degrees: (80, -410) lies at about 97 degrees and is filled, (40, -480) at about 153
  // and is not.
  const std::pair<Vec2, const char*> cases[] = {{{30, -30}, "200"},  {{90, -50}, "020"},  {{150, -50}, "002"},
                                                {{-30, 0}, "202"},   {{500, 0}, "111"},   {{540, 0}, "000"},
                                                {{-60, 400}, "222"}, {{-40, 400}, "000"}, {{80, -410}, "222"},
                                                {{40, -480}, "000"}, {{-40, -340}, "000"}};
  for (const auto& [point, color] : cases)
    EXPECT_EQ(ColorAt(frame, point), color) << point.x << ", " << point.y;
}

TEST_F(DrawingTest, PagesLoadWhenDrawnAndGoWithTheirScene) {
  PutData("Scenes/91_empty.json", R"({"name": "Empty", "objects": []})");
  Show(
      R"({"name": "A", "SpriteRenderer": {"sprite": "UI/Star"}}, {"name": "B", "SpriteRenderer": {"sprite": "ui/star"}})");
  // Show has already run frames, yet no page is loaded until something is drawn.
  EXPECT_EQ(Service<Atlas>().LoadedPageCount(), 0);
  Stage::I().Draw();
  EXPECT_EQ(Service<Atlas>().LoadedPageCount(), 1);
  // The two spellings of the name reach the same page, so both sprites go out in one batch.
  EXPECT_EQ(Stage::I().LastFrame().BatchCount(), 1);
  Scenes::I().Load(91);
  Frames();
  // The page of the old scene is counted again only after the next scene has been drawn.
  Stage::I().Draw();
  EXPECT_EQ(Service<Atlas>().LoadedPageCount(), 0);
}

TEST_F(DrawingTest, LoosePicturesShowAndDamagedOnesAreReported) {
  ShowOnCanvas(R"({"name": "View", "anchor": "fill", "RawImage": {}})");
  Sprite& shown = The<RawImage>("View").sprite;
  shown = Sprite::Blank(1, 2);
  const uint8_t redOverBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};
  // The pitch is 4 bytes, one RGBA pixel for each row, and the first row is the top one.
  shown.SetPixels(redOverBlue, 4);
  const std::string png = Stage::I().CapturePng();
  shown = Sprite::FromBytes(png);
  EXPECT_EQ(shown.Size(), Vec2(options.width, options.height));
  // Red near the top edge shows that the rows kept their order through capture, PNG and loading.
  EXPECT_EQ(ColorAt(Stage::I().Capture(), {0, 700}), "200");

  EXPECT_FALSE(Sprite::FromBytes("not a picture"));
  EXPECT_FALSE(Sprite::FromFile("missing.png"));
  // The first 40 bytes hold the whole PNG header, which takes 33, but not the pixels. The damage
  // therefore shows up at the draw and is logged under the name given here.
  shown = Sprite::FromBytes(png.substr(0, 40), "cut.png");
  Stage::I().Draw();
  EXPECT_TRUE(log.TakeError("cut.png"));
}

// The first frame of a scene decodes its pictures side by side; each must still land in its own place.
TEST_F(DrawingTest, PicturesDecodedTogetherKeepTheirPlacesAndADamagedOneIsReported) {
  std::vector<std::string> pngs;
  for (const char* color : {"#ff0000", "#0000ff", "#00ff00"}) {
    ShowOnCanvas(fmt::format(R"({{"name": "Fill", "anchor": "fill", "Image": {{"color": "{}"}}}})", color));
    pngs.push_back(Stage::I().CapturePng());
  }
  // The three squares do not overlap, so a picture that landed in another's place would change the
  // colour at a centre.
  ShowOnCanvas(R"({"name": "A", "position": [-600, 0], "size": 300, "RawImage": {}},
                  {"name": "B", "size": 300, "RawImage": {}},
                  {"name": "C", "position": [600, 0], "size": 300, "RawImage": {}},
                  {"name": "Cut", "position": [0, 500], "size": 100, "RawImage": {}})");
  The<RawImage>("A").sprite = Sprite::FromBytes(pngs[0], "red.png");
  The<RawImage>("B").sprite = Sprite::FromBytes(pngs[1], "blue.png");
  The<RawImage>("C").sprite = Sprite::FromBytes(pngs[2], "green.png");
  The<RawImage>("Cut").sprite = Sprite::FromBytes(pngs[0].substr(0, 40), "cut.png");
  const Surface frame = Stage::I().Capture();
  EXPECT_EQ(ColorAt(frame, {-600, 0}), "200");
  EXPECT_EQ(ColorAt(frame, {0, 0}), "002");
  EXPECT_EQ(ColorAt(frame, {600, 0}), "020");
  EXPECT_TRUE(log.TakeError("cut.png"));
  // TakeError removes what it finds, so a second miss proves that the damage was logged once.
  EXPECT_FALSE(log.TakeError("cut.png"));
}

// Half red, half blue, as a PNG or a JPEG file.
std::string TwoColours(int side, bool jpeg) {
  const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 255, 0, 0, 255));
  const SDL_Rect right{side / 2, 0, side / 2, side};
  SDL_FillRect(picture.get(), &right, SDL_MapRGBA(picture->format, 0, 0, 255, 255));
  // The memory stream cannot grow, so the buffer gets twice the raw 4 bytes per pixel plus 4096
  // for headers: 1,284,096 bytes for a side of 400.
  std::string bytes(static_cast<size_t>(side) * side * 8 + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  jpeg ? IMG_SaveJPG_RW(picture.get(), stream, SDL_FALSE, 95)
       : IMG_SavePNG_RW(picture.get(), stream, SDL_FALSE);
  // The stream position is the length of the file. It has to be read before the stream is closed,
  // which is why the save calls are told to leave the stream open.
  bytes.resize(static_cast<size_t>(SDL_RWtell(stream)));
  SDL_RWclose(stream);
  return bytes;
}

// A picture is held with no more pixels than the window shows of it, and with more once it is shown larger.
TEST_F(DrawingTest, APictureIsHeldAsFinelyAsItIsShown) {
  constexpr int kSide = 400;
  for (const bool jpeg : {false, true}) {
    ShowOnCanvas(R"({"name": "View", "size": 400, "RawImage": {}})");
    Sprite& shown = The<RawImage>("View").sprite;
    shown = Sprite::FromBytes(TwoColours(kSide, jpeg), jpeg ? "two.jpg" : "two.png");
    const Texture& page = *shown.Get().page;
    const float density = Service<Display>().PixelsPerUnit();
    // With more pixels per unit, the size of 400 would no longer reach the lower bound of 0.5 that
    // is checked below.
    ASSERT_LE(density, 0.5f) << "the window must show the picture at half its size or less";

    for (const float size : {400.0f, 800.0f}) {
      At("View").SetSize(Vec2(size));
      // The first frame may still show the coarser picture while the finer one is decoded for the next.
      Stage::I().Draw();
      const Surface frame = Stage::I().Capture();
      // The scale is kept between 0.5 and 1. At a density of 0.4 the size 400 needs 0.4 and is
      // held at 0.5, while 800 needs and gets 0.8.
      EXPECT_EQ(page.HeldScale(), std::min(1.0f, std::max(0.5f, density * size / kSide))) << jpeg << size;
      // The reported size stays that of the full picture, whatever scale is held.
      EXPECT_EQ(page.Size(), (PixelSize{kSide, kSide}));
      // A quarter of the size to each side is the middle of the red and of the blue half.
      EXPECT_EQ(ColorAt(frame, {-size / 4, 0}), "200") << jpeg << size;
      EXPECT_EQ(ColorAt(frame, {size / 4, 0}), "002") << jpeg << size;
    }
  }
}

TEST_F(DrawingTest, TheViewFollowsTheWindowButIsNeverNarrowerThanFourByThree) {
  ShowOnCanvas(R"({"name": "Safe", "SafeArea": {}})");
  Display& display = Service<Display>();
  // The view is 1536 units high. A window of 2340 by 1080 gives 1536 * 2340 / 1080 = 3328 units of
  // width; 800 by 1000 would give 1228.8 and is held at 2048, which is four by three.
  for (const auto& [size, width] : {std::pair{PixelSize{2340, 1080}, 3328.0f}, {{800, 1000}, 2048.0f}}) {
    display.Resize(size);
    display.SetSafeInsets({.left = 100});
    Frames();
    // The inset is taken off in view units, so it costs 100 at both window sizes.
    EXPECT_NEAR(At("Safe").RectSize().x, width - 100, 0.01);
    EXPECT_EQ(Stage::I().Capture()->w, size.width);
  }
  // A larger frame would not fit the renderer; a live window is held to the same bound.
  EXPECT_THROW(display.Resize({Display::kLargestSide + 1, 1080}), std::invalid_argument);
  EXPECT_THROW(display.Resize({32767, 32767}), std::invalid_argument);
  // A refused size leaves the last accepted one in force.
  EXPECT_EQ(display.SizeInPixels(), (PixelSize{800, 1000}));
}

TEST_F(DrawingTest, LinesBreakAtSpacesHyphensAndAsALastResortInsideWords) {
  // The limit is 5 letters of width 1. Spaces at a break are dropped, a hyphen stays at the end of
  // its line, an empty line is kept, and empty text still makes one line.
  const std::pair<std::string, std::string> cases[] = {
      {"", "|"},           {"ab cd ef", "ab cd|ef|"}, {"abcde   f", "abcde|f|"},
      {"a\n\nb", "a||b|"}, {"ab-cdef", "ab-|cdef|"},  {"abcdefg", "abcde|fg|"}};
  for (const auto& [text, expected] : cases) {
    std::vector<Letter> letters;
    // The cases are plain ASCII, so the letter indexes in a line are also byte offsets into the
    // text.
    for (char code : text) letters.push_back({.code = static_cast<char32_t>(code), .advance = 1});
    std::string broken;
    for (const TextLine& line : BreakLines(letters, 5).lines)
      broken += text.substr(line.begin, line.end - line.begin) + "|";
    EXPECT_EQ(broken, expected);
  }
}

TEST_F(DrawingTest, TextShrinksMeasuresAndFindsItsLinks) {
  ShowOnCanvas(R"({"name": "Label", "size": [300, 60], "Text": {"text": "Привет", "align": "Left"}})");
  Text& label = The<Text>("Label");
  const float plain = label.PreferredWidth();
  EXPECT_EQ(label.FittedSize(), 48);
  label.text = "<color=#ff0000><link=\"hi\">Привет</link></color>";
  // Markup takes up no width.
  EXPECT_EQ(label.PreferredWidth(), plain);
  // The label spans -150 to 150 and its text starts at the left, so -140 falls on the link and 140
  // beyond its end.
  EXPECT_EQ(label.LinkAt({-140, 0}), "hi");
  EXPECT_EQ(label.LinkAt({140, 0}), "");
  label.text = "Příliš žluťoučký kůň";
  EXPECT_LT(label.FittedSize(), 48);
  EXPECT_FALSE(label.Overflows());
  EXPECT_EQ(label.MissingGlyphs(), U"");
  // This no longer fits even after shrinking. The unclosed tag and the invalid byte must not keep
  // the rest of the text from being read.
  label.text += " úpěl ďábelské ódy <b \xff 火";
  EXPECT_TRUE(label.Overflows());
  EXPECT_TRUE(label.MissingGlyphs().ends_with(U'火'));
}

TEST_F(DrawingTest, NestedGroupsSettleInOneFrameAndThenRest) {
  ShowOnCanvas(
      R"({"name": "Column", "ColumnLayout": {"fit": "Both", "padding": 10, "spacing": 5, "align": "Left"}, "children": [
    {"name": "Back", "anchor": "fill", "IgnoreLayout": {}},
    {"name": "Row", "RowLayout": {"fit": "Both", "spacing": 20}, "children": [
      {"name": "Icon", "size": 100, "pivot": [0, 1]},
      {"name": "Label", "Text": {"text": "12", "fit": "Both", "outline": 3}}]},
    {"name": "Grid", "GridLayout": {"fit": "Both", "cell": 30}, "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]})");
  The<Text>("Label").text = "1200";
  Frames();
  // Width is 10 + 100 + 20 + label + 10. Height is 10 + 100 + 5 + 60 + 10 = 185, the grid's three
  // cells taking two rows of 30. Back is left out of the sum.
  const Vec2 size(140 + The<Text>("Label").PreferredWidth(), 185);
  EXPECT_LT(glm::distance(At("Column").RectSize(), size), 0.01);
  // The icon's pivot is its top left corner, which lies one padding of 10 inside the column's
  // corner.
  EXPECT_LT(glm::distance(At("Icon").WorldPosition(), (size / 2.0f - 10.0f) * Vec2(-1, 1)), 0.01);

  // Draws first, so that work still pending is counted. Equal counts after three more frames mean
  // that nothing was laid out or rasterised again.
  const auto work = [] {
    Stage::I().Draw();
    return std::tuple(LayoutGroup::RebuildCount(), Text::LayoutCount(), Service<Fonts>().RasterisedCount());
  };
  const auto before = work();
  Frames(3);
  EXPECT_EQ(work(), before);
  At("C").SetActive(false);
  Frames();
  // Without C the grid needs a single row, so the column loses 30.
  EXPECT_FLOAT_EQ(At("Column").RectSize().y, 155);
}

}  // namespace
