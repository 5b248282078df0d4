// Tests of the front ends' shared rules: title, error text, scaling, menus, placement.
#include "design/window_rules.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace design {
namespace {

struct TitleCase {
  const char* path;
  const char* title;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class ApplicationTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, CutsAtTheFirstDotAndLowersAllButTheFirst) {
  EXPECT_EQ(ApplicationTitle(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Ascii, ApplicationTitleTest,
    ::testing::Values(
        TitleCase{"/usr/bin/involute", "involute"},     // the first character is kept, not raised
        TitleCase{"involute", "involute"},              // no directory at all
        TitleCase{"/opt/INVOLUTE.EXE", "Involute"},     // cut before the extension
        TitleCase{"/opt/Project1.tar.gz", "Project1"},  // cut at the first dot, not the last
        TitleCase{"/home/a.b/calc", "calc"},            // a dot in a directory does not count
        TitleCase{"/opt/.hidden", ""},                  // a leading dot leaves nothing
        TitleCase{"/opt/x", "x"}, TitleCase{"/opt/", ""}, TitleCase{"", ""}));

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(WindowsPaths, ApplicationTitleTest,
                         ::testing::Values(TitleCase{"C:\\Program Files\\INVOLUTE.EXE", "Involute"},
                                           TitleCase{"C:INVOLUTE.EXE", "Involute"}));
#else
INSTANTIATE_TEST_SUITE_P(PosixPaths, ApplicationTitleTest,
                         // A backslash is an ordinary character of a POSIX file name.
                         ::testing::Values(TitleCase{"/opt/A\\B.exe", "A\\b"}));
#endif

// Lower case follows the C library's LC_CTYPE locale, as the system's rule
// follows the user's: Cyrillic needs a UTF-8 locale.
TEST(ApplicationTitleUnicode, LowersCyrillicInAUtf8Locale) {
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  if (!std::setlocale(LC_CTYPE, "C.UTF-8") && !std::setlocale(LC_CTYPE, "en_US.UTF-8")) {
    GTEST_SKIP() << "no UTF-8 locale";
  }
  EXPECT_EQ(ApplicationTitle("/opt/ИНВОЛЮТА.EXE"), "Инволюта");
  EXPECT_EQ(ApplicationTitle("/opt/ЖЖ"), "Жж");
  // Bytes that are not UTF-8 are kept as they are.
  EXPECT_EQ(ApplicationTitle("/opt/A\xFF"
                             "B"),
            "A\xFF"
            "b");
  EXPECT_EQ(ApplicationTitle("/opt/A\xD0"), "A\xD0");  // a sequence cut short
  std::setlocale(LC_CTYPE, saved.c_str());
}

struct BoxTextCase {
  const char* message;
  const char* text;
};
void PrintTo(const BoxTextCase& c, std::ostream* os) { *os << '"' << c.message << '"'; }

class ErrorBoxTextTest : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(ErrorBoxTextTest, AddsAFullStopAfterACharacterThatSortsAfterIt) {
  EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ErrorBoxTextTest,
    ::testing::Values(BoxTextCase{"Floating point overflow", "Floating point overflow."},
                      BoxTextCase{"Done.", "Done."},       // "." itself does not sort after "."
                      BoxTextCase{"Why?", "Why?."},        // "?" (0x3F) sorts after "." (0x2E)
                      BoxTextCase{"Stop!", "Stop!"},       // "!" (0x21) sorts before "."
                      BoxTextCase{"Value -", "Value -"},   // "-" (0x2D), just below "."
                      BoxTextCase{"Value /", "Value /."},  // "/" (0x2F), just above "."
                      BoxTextCase{"Ошибка", "Ошибка."},    // a non-ASCII last byte
                      BoxTextCase{"", ""}));

struct MulDivCase {
  int number, numerator, denominator, result;
};
void PrintTo(const MulDivCase& c, std::ostream* os) {
  *os << c.number << '*' << c.numerator << '/' << c.denominator;
}

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsHalvesAwayFromZero) {
  const MulDivCase& c = GetParam();
  EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MulDivTest,
    ::testing::Values(MulDivCase{455, 13, 16, 370},  // 369.6875
                      MulDivCase{204, 13, 16, 166},  // 165.75
                      MulDivCase{24, 13, 16, 20},    // 19.5: a half goes up
                      MulDivCase{8, 13, 16, 7},      // 6.5
                      MulDivCase{-8, 13, 16, -7},    // -6.5: away from zero
                      MulDivCase{8, -13, 16, -7}, MulDivCase{19, 13, 16, 15},  // 15.4375
                      MulDivCase{7, 1, 16, 0},                                 // 0.4375
                      MulDivCase{2000000000, 3, 4, 1500000000}));  // the product needs 64 bits

struct DpiCase {
  int dpi, textHeight, form1Width, form1Height, form1Font, form2Width, form2Height, memoFont;
};
void PrintTo(const DpiCase& c, std::ostream* os) { *os << c.dpi << " dpi"; }

class DesignScaleTest : public ::testing::TestWithParam<DpiCase> {};

// Both forms take the same text height on the same screen, each over its own
// design's height: the main window is designed at 120 dpi, the About window
// at 96.
TEST_P(DesignScaleTest, ScalesByTheDesignFontsHeight) {
  const DpiCase& c = GetParam();
  EXPECT_EQ(TextHeightAt(c.dpi), c.textHeight);
  EXPECT_EQ(Scale(kForm1, 455, c.dpi), c.form1Width);
  EXPECT_EQ(Scale(kForm1, 204, c.dpi), c.form1Height);
  EXPECT_EQ(FontHeight(kForm1, kForm1.font, c.dpi), c.form1Font);
  EXPECT_EQ(Scale(kForm2, 218, c.dpi), c.form2Width);
  EXPECT_EQ(Scale(kForm2, 263, c.dpi), c.form2Height);
  EXPECT_EQ(FontHeight(kForm2, ControlNamed(kForm2, "Memo1").font, c.dpi), c.memoFont);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DesignScaleTest,
    ::testing::Values(DpiCase{120, 16, 455, 204, 14, 268, 324, 16},  // the main window's design
                      DpiCase{96, 13, 370, 166, 11, 218, 263, 13},   // 12.8 -> 13; 11.2 -> 11
                      DpiCase{144, 19, 540, 242, 17, 319, 384, 19},  // 19.2 -> 19; 16.8 -> 17
                      DpiCase{192, 26, 739, 332, 22, 436, 526, 26},  // 25.6 -> 26
                      DpiCase{72, 10, 284, 128, 8, 168, 202, 10}));  // 9.6 -> 10; 8.4 -> 8

TEST(DesignScale, ScalesEveryFigureOfARect) {
  EXPECT_EQ(Scale(kForm1, Rect{236, 79, 149, 24}, 96), (Rect{192, 64, 121, 20}));
  EXPECT_EQ(Scale(kForm2, Rect{72, 232, 75, 25}, 96), (Rect{72, 232, 75, 25}));
}

// The View menu's states as the front ends read them into a choice: the
// precision item checked, with the two check items on or off.
struct MenuChoiceCase {
  std::string_view radio;  // the checked precision item
  bool N11, N12;
  computation::TextChoice choice;
};
void PrintTo(const MenuChoiceCase& c, std::ostream* os) {
  *os << c.radio << (c.N11 ? " N11" : "") << (c.N12 ? " N12" : "");
}

class MenuChoiceTest : public ::testing::TestWithParam<MenuChoiceCase> {};

TEST_P(MenuChoiceTest, ReadsThePrecisionAngleFormAndCommaFromTheItems) {
  const MenuChoiceCase& c = GetParam();
  std::set<std::string_view> checked{c.radio};
  if (c.N11) checked.insert("N11");
  if (c.N12) checked.insert("N12");
  EXPECT_EQ(MenuChoice(kForm1, [&](const MenuItem& item) { return checked.count(item.name) > 0; }),
            c.choice);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Items, MenuChoiceTest, ::testing::Values(
    MenuChoiceCase{.radio = "N6", .N11 = false, .N12 = false, .choice = {.decimals = 2}},  // the designed display
    MenuChoiceCase{.radio = "N7", .N11 = false, .N12 = false, .choice = {.decimals = 4}},
    MenuChoiceCase{.radio = "N8", .N11 = true,  .N12 = false, .choice = {.decimals = 6, .dms = true}},
    MenuChoiceCase{.radio = "N9", .N11 = false, .N12 = true,  .choice = {.decimals = 8, .commaInput = true}},
    MenuChoiceCase{.radio = "N6", .N11 = true,  .N12 = true,  .choice = {.decimals = 2, .dms = true, .commaInput = true}}));
// clang-format on

TEST(MenuChoice, TheStartUpStatesAreTheDefaultChoiceAndTheAboutWindowHasNone) {
  const auto atStart = [](const MenuItem& item) { return item.checked; };
  EXPECT_EQ(MenuChoice(kForm1, atStart), computation::TextChoice{});
  EXPECT_EQ(MenuChoice(kForm2, [](const MenuItem&) { return true; }), computation::TextChoice{});
}

// A resizable form's controls follow its extra size by their anchors, and
// never shrink below their design.
TEST(Anchored, EachAnchorMovesOrGrows) {
  const Rect r{8, 64, 384, 256};
  EXPECT_EQ(Anchored(r, Anchor::TopLeft, 50, 30), r);
  EXPECT_EQ(Anchored(r, Anchor::Stretch, 50, 30), (Rect{8, 64, 434, 286}));
  EXPECT_EQ(Anchored(r, Anchor::BottomStretch, 50, 30), (Rect{8, 94, 434, 256}));
  EXPECT_EQ(Anchored(r, Anchor::BottomRight, 50, 30), (Rect{58, 94, 384, 256}));
  EXPECT_EQ(Anchored(r, Anchor::Stretch, -10, -5), r);  // smaller than designed: as designed
}

struct PlaceCase {
  const char* name;
  Rect frame, area, placed;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceWithinTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceWithinTest, KeepsTheDesignedPlaceWhereTheFrameFits) {
  EXPECT_EQ(PlaceWithin(GetParam().frame, GetParam().area), GetParam().placed);
}

// The main window's frame designed at 274,144; 1600x1200 under a scale of 3
// is 533x400 logical pixels, where the 1110x555 window is 370x185.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, PlaceWithinTest,
    ::testing::Values(
        PlaceCase{.name = "fits",            .frame = {274, 144, 370, 185},  .area = {0, 0, 1280, 1024}, .placed = {274, 144, 370, 185}},
        PlaceCase{.name = "fits_exactly",    .frame = {0, 0, 533, 400},      .area = {0, 0, 533, 400},   .placed = {0, 0, 533, 400}},
        PlaceCase{.name = "scale_3_right",   .frame = {274, 144, 370, 185},  .area = {0, 0, 533, 400},   .placed = {163, 144, 370, 185}},
        PlaceCase{.name = "one_pixel_over",  .frame = {274, 144, 370, 185},  .area = {0, 0, 643, 400},   .placed = {273, 144, 370, 185}},
        PlaceCase{.name = "bottom_and_right",.frame = {274, 144, 370, 300},  .area = {0, 0, 533, 400},   .placed = {163, 100, 370, 300}},
        PlaceCase{.name = "under_a_panel",   .frame = {274, 10, 370, 185},   .area = {0, 28, 1280, 996}, .placed = {274, 28, 370, 185}},
        PlaceCase{.name = "left_of_a_dock",  .frame = {-20, 144, 370, 185},  .area = {48, 0, 1232, 1024},.placed = {48, 144, 370, 185}},
        PlaceCase{.name = "second_screen",   .frame = {274, 144, 370, 185},  .area = {1280, 0, 800, 600},.placed = {1280, 144, 370, 185}},
        PlaceCase{.name = "wider_than_area", .frame = {274, 144, 700, 185},  .area = {0, 0, 533, 400},   .placed = {0, 144, 700, 185}},
        PlaceCase{.name = "taller_than_area",.frame = {274, 144, 370, 500},  .area = {0, 20, 1280, 400}, .placed = {274, 20, 370, 500}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace design
