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

// clang-format off
const TitleCase kApplicationTitleTestAscii[] = {
    {.path = "/usr/bin/involute", .title = "involute"},  // the first character is kept, not raised
    {.path = "involute", .title = "involute"},  // no directory at all
    {.path = "/opt/INVOLUTE.EXE", .title = "Involute"},  // cut before the extension
    {.path = "/opt/Project1.tar.gz", .title = "Project1"},  // cut at the first dot, not the last
    {.path = "/home/a.b/calc", .title = "calc"},  // a dot in a directory does not count
    {.path = "/opt/.hidden", .title = ""},  // a leading dot leaves nothing
    {.path = "/opt/x", .title = "x"},
    {.path = "/opt/", .title = ""},
    {.path = "", .title = ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ascii, ApplicationTitleTest,
                         testing::ValuesIn(kApplicationTitleTestAscii));

#ifdef _WIN32
// clang-format off
const TitleCase kApplicationTitleTestWindowsPaths[] = {
    {.path = "C:\\Program Files\\INVOLUTE.EXE", .title = "Involute"},
    {.path = "C:INVOLUTE.EXE", .title = "Involute"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(WindowsPaths, ApplicationTitleTest,
                         testing::ValuesIn(kApplicationTitleTestWindowsPaths));
#else
INSTANTIATE_TEST_SUITE_P(PosixPaths, ApplicationTitleTest,
                         // A backslash is an ordinary character of a POSIX file name.
                         ::testing::Values(TitleCase{.path = "/opt/A\\B.exe", .title = "A\\b"}));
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

// clang-format off
const BoxTextCase kErrorBoxTextTestTable[] = {
    {.message = "Floating point overflow", .text = "Floating point overflow."},
    {.message = "Done.", .text = "Done."},  // "." itself does not sort after "."
    {.message = "Why?", .text = "Why?."},  // "?" (0x3F) sorts after "." (0x2E)
    {.message = "Stop!", .text = "Stop!"},  // "!" (0x21) sorts before "."
    {.message = "Value -", .text = "Value -"},  // "-" (0x2D), just below "."
    {.message = "Value /", .text = "Value /."},  // "/" (0x2F), just above "."
    {.message = "Ошибка", .text = "Ошибка."},  // a non-ASCII last byte
    {.message = "", .text = ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ErrorBoxTextTest, testing::ValuesIn(kErrorBoxTextTestTable));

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

// clang-format off
const MulDivCase kMulDivTestTable[] = {
    {.number = 455, .numerator = 13, .denominator = 16, .result = 370},  // 369.6875
    {.number = 204, .numerator = 13, .denominator = 16, .result = 166},  // 165.75
    {.number = 24, .numerator = 13, .denominator = 16, .result = 20},  // 19.5: a half goes up
    {.number = 8, .numerator = 13, .denominator = 16, .result = 7},  // 6.5
    {.number = -8, .numerator = 13, .denominator = 16, .result = -7},  // -6.5: away from zero
    {.number = 8, .numerator = -13, .denominator = 16, .result = -7},
    {.number = 19, .numerator = 13, .denominator = 16, .result = 15},  // 15.4375
    {.number = 7, .numerator = 1, .denominator = 16, .result = 0},  // 0.4375
    {.number = 2000000000, .numerator = 3, .denominator = 4, .result = 1500000000},  // the product needs 64 bits
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, MulDivTest, testing::ValuesIn(kMulDivTestTable));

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

// clang-format off
const DpiCase kDesignScaleTestTable[] = {
    {.dpi = 120, .textHeight = 16, .form1Width = 455, .form1Height = 204, .form1Font = 14, .form2Width = 268, .form2Height = 324, .memoFont = 16},  // the main window's design
    {.dpi = 96, .textHeight = 13, .form1Width = 370, .form1Height = 166, .form1Font = 11, .form2Width = 218, .form2Height = 263, .memoFont = 13},  // 12.8 -> 13; 11.2 -> 11
    {.dpi = 144, .textHeight = 19, .form1Width = 540, .form1Height = 242, .form1Font = 17, .form2Width = 319, .form2Height = 384, .memoFont = 19},  // 19.2 -> 19; 16.8 -> 17
    {.dpi = 192, .textHeight = 26, .form1Width = 739, .form1Height = 332, .form1Font = 22, .form2Width = 436, .form2Height = 526, .memoFont = 26},  // 25.6 -> 26
    {.dpi = 72, .textHeight = 10, .form1Width = 284, .form1Height = 128, .form1Font = 8, .form2Width = 168, .form2Height = 202, .memoFont = 10},  // 9.6 -> 10; 8.4 -> 8
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, DesignScaleTest, testing::ValuesIn(kDesignScaleTestTable));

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
const MenuChoiceCase kMenuChoiceTestItems[] = {
    {.radio = "N6", .N11 = false, .N12 = false, .choice = {.decimals = 2}},  // the designed display
    {.radio = "N7", .N11 = false, .N12 = false, .choice = {.decimals = 4}},
    {.radio = "N8", .N11 = true,  .N12 = false, .choice = {.decimals = 6, .dms = true}},
    {.radio = "N9", .N11 = false, .N12 = true,  .choice = {.decimals = 8, .commaInput = true}},
    {.radio = "N6", .N11 = true,  .N12 = true,  .choice = {.decimals = 2, .dms = true, .commaInput = true}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Items, MenuChoiceTest, testing::ValuesIn(kMenuChoiceTestItems));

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
const PlaceCase kPlaceWithinTestTable[] = {
    {.name = "fits",            .frame = {274, 144, 370, 185},  .area = {0, 0, 1280, 1024}, .placed = {274, 144, 370, 185}},
    {.name = "fits_exactly",    .frame = {0, 0, 533, 400},      .area = {0, 0, 533, 400},   .placed = {0, 0, 533, 400}},
    {.name = "scale_3_right",   .frame = {274, 144, 370, 185},  .area = {0, 0, 533, 400},   .placed = {163, 144, 370, 185}},
    {.name = "one_pixel_over",  .frame = {274, 144, 370, 185},  .area = {0, 0, 643, 400},   .placed = {273, 144, 370, 185}},
    {.name = "bottom_and_right",.frame = {274, 144, 370, 300},  .area = {0, 0, 533, 400},   .placed = {163, 100, 370, 300}},
    {.name = "under_a_panel",   .frame = {274, 10, 370, 185},   .area = {0, 28, 1280, 996}, .placed = {274, 28, 370, 185}},
    {.name = "left_of_a_dock",  .frame = {-20, 144, 370, 185},  .area = {48, 0, 1232, 1024},.placed = {48, 144, 370, 185}},
    {.name = "second_screen",   .frame = {274, 144, 370, 185},  .area = {1280, 0, 800, 600},.placed = {1280, 144, 370, 185}},
    {.name = "wider_than_area", .frame = {274, 144, 700, 185},  .area = {0, 0, 533, 400},   .placed = {0, 144, 700, 185}},
    {.name = "taller_than_area",.frame = {274, 144, 370, 500},  .area = {0, 20, 1280, 400}, .placed = {274, 20, 370, 500}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, PlaceWithinTest, testing::ValuesIn(kPlaceWithinTestTable),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace design
