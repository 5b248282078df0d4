// The design of the program's three windows as data: every control with its
// kind, parent, place, caption, font and focus, the menus, the tool-tip and
// the About text. Both front ends build their windows from these tables and
// from nothing else, so a caption or a coordinate is written here once.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace design {

struct Rect {
  int left, top, width, height;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A character set as the system's font mapper knows it (the LOGFONT values:
// DEFAULT_CHARSET 1, RUSSIAN_CHARSET 204, ARABIC_CHARSET 178).
enum class Charset : std::uint8_t { Default = 1, Cyrillic = 204, Arabic = 178 };

// A font of the design: `height` is the character height in pixels at the
// form's design resolution (the cell height less the internal leading).
// A Control's font left empty (no face) is its form's default font.
struct Font {
  std::string_view face;
  int height = 0;
  bool bold = false;
  Charset charset = Charset::Default;
};

// A color the design names: fixed ones by value, the rest by the system's
// color that a front end looks up (the button face of a form, the window
// background of a field, the active-border color of the About memo).
enum class SystemColor : std::uint8_t { ButtonFace, Window, WindowText, ActiveBorder };

struct Rgb {
  std::uint8_t red, green, blue;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The text colors of a field: accepted or computed, and rejected.
inline constexpr Rgb kAcceptedText{0, 0, 0};
inline constexpr Rgb kRejectedText{255, 0, 0};

enum class Kind : std::uint8_t {
  StatusBar,   // along the bottom of the client area, no size grip, no text
  Panel,       // raised bevel, a container
  Label,       // sizes itself to its text
  Edit,        // one line, sunken border
  Button,      // a plain push button
  OkButton,    // the OK button with the check-mark glyph, the window's default
  Memo,        // multi-line, read-only, wrapped at its width, no scroll bars
  Radio,       // a radio button; the consecutive Radio controls of a parent are one group
  List,        // a list in report view with a header, rows selected whole
  StatusText,  // one line of text the program writes, at its designed place and width
};

// How a control of a resizable form follows the form's size (the extra
// width and height over the design's client size): it keeps its place
// (TopLeft), takes all the extra space (Stretch), or moves down by the
// extra height and takes the extra width (BottomStretch), or moves down and
// right (BottomRight). design::Anchored applies it.
enum class Anchor : std::uint8_t { TopLeft, Stretch, BottomStretch, BottomRight };

// The OK button's check-mark glyph: its side, and the gap between it and the
// caption (the glyph's usual spacing), in design pixels, scaled as every
// place and size is.
inline constexpr int kGlyphSize = 16;
inline constexpr int kGlyphSpacing = 4;

// Places and sizes are pixels of the form's design resolution (Form::designDpi)
// in the parent's client area; design/window_rules.h scales them to a screen.
// Texts are UTF-8.
//
// One control of a form, written with designated initializers; a member
// left out takes the default below, what most controls share.
struct Control {
  std::string_view name;     // the design's name, also the object's name
  std::string_view purpose;  // what it is for, in a few words (debuggers, tests)
  Kind kind;
  std::string_view parent = {};  // the parent control's name; empty: the form
  Rect rect;                     // for a Label the place only counts: it sizes itself
  std::string_view text = {};    // caption or initial text; a Memo's text is kAboutLines
  Font font = {};                // empty: the form's default font (Form::font)
  SystemColor background = SystemColor::ButtonFace;
  // Its place in the Tab order among the focusable controls, from 1; 0: it
  // never takes the focus.
  int tabOrder = 0;
  // Exists, enabled, but never seen: covered by a later sibling, never
  // focused, and not announced to a screen reader.
  bool covered = false;
  Anchor anchor = Anchor::TopLeft;  // only a resizable form's controls move
  bool checked = false;             // a Radio's state at start
};

// What a menu entry is: a plain command, one of a group of radio items (the
// consecutive Radio entries of one submenu, exactly one checked), an on/off
// check item, or a separator line (no name is ever asked for, no caption).
enum class MenuKind { Command, Radio, Check, Separator };

struct MenuItem {
  std::string_view name;
  std::string_view purpose;
  std::string_view caption;      // no accelerator key
  std::string_view parent = {};  // the submenu's name; empty: the menu bar
  MenuKind kind = MenuKind::Command;
  bool checked = false;  // Radio and Check: the state at start-up
};

struct ToolTip {
  std::string_view control;
  std::string_view text;
  int showDelayMs;  // the pointer rests this long before it appears
  int visibleMs;    // then it disappears by itself after this long
};

struct Form {
  std::string_view name;      // "TForm1"
  std::string_view instance;  // "Form1"
  std::string_view caption;
  int designDpi;         // the resolution the places and sizes are given at
  int designTextHeight;  // the text height of the default font there
  int clientWidth, clientHeight;
  // The outer frame's top-left corner on the screen; never scaled.
  int left, top;
  bool minimizeBox;  // every window: system menu and close button, no maximise box
  Font font;         // the default font of the form and its buttons and fields
  SystemColor color;
  std::span<const Control> controls;    // in creation order; a later sibling lies above
  std::span<const MenuItem> menu = {};  // in order, each submenu before its items
  // The user may resize it, not below the design's client size; the controls
  // follow by their anchors. Otherwise its size is fixed.
  bool resizable = false;
};

namespace detail {

inline constexpr Font kForm1Font{.face = "MS Sans Serif", .height = 14};
inline constexpr Font kLabelFont{.face = "Arial", .height = 17, .charset = Charset::Cyrillic};
inline constexpr Font kBoldLabelFont{
    .face = "Arial", .height = 17, .bold = true, .charset = Charset::Cyrillic};
inline constexpr Font kForm2Font{.face = "MS Sans Serif", .height = 11};

// The caption of the involute field, shared on purpose by Label4, which the
// user sees beside inv, and by the covered Label1 of Panel1, the design's
// earlier copy of the same row: a new caption for inv changes both, and
// Label1 is never seen. Give Label1 a text of its own only to tell them
// apart.
inline constexpr std::string_view kInvCaption = "Значение инволюты X=";
inline constexpr std::string_view kHeadline = "Программа вычисляет угол в уравнении типа";

// `controls` with every font left empty set to the form's default font, so
// that the front ends read each control's font from the control alone.
template <std::size_t N>
constexpr std::array<Control, N> InFormFont(const Font& formFont, std::array<Control, N> controls) {
  for (Control& control : controls)
    if (control.font.face.empty()) control.font = formFont;
  return controls;
}

using enum Kind;
using enum SystemColor;

// The controls as written, a font left empty where the form's applies.
//
// The main window, Form1 (kForm1), 120 dpi:
//   control     what it is for
//   MainMenu1   the menu bar: N1 "Файл" with N2 "Выход"; N5 "Вид" with the
//               precision (N6-N9), the angle form (N11), the decimal comma
//               (N12) and the table window (N14); N3 "Справка" with N4 "О программе"
//   StatusBar1  status bar along the bottom; never shows a text
//   Panel1      the first panel; all it holds is covered by Panel2
//   Label1      caption of Edit1 (covered)
//   Edit1       a covered one-line edit without a handler; never takes the focus
//   Label2      headline (covered)
//   Label3      the formula in bold (covered)
//   Button1     a covered button without a handler; never takes the focus
//   Panel2      the panel the user sees, over all of Panel1
//   Label4      caption of inv
//   Label5      headline
//   Label6      the formula in bold
//   Label7      caption of Alfa
//   Label8      the unit after Alfa
//   inv         the involute field X, with the tool-tip
//   Alfa        the angle field a, in degrees
inline constexpr std::array kForm1Written{
    Control{.name = "StatusBar1",
            .purpose = "status bar, never shows a text",
            .kind = StatusBar,
            .rect = {0, 185, 455, 19}},
    Control{.name = "Panel1",
            .purpose = "first panel, covered by Panel2",
            .kind = Panel,
            .rect = {0, 0, 454, 178}},
    Control{.name = "Label1",
            .purpose = "caption of Edit1",
            .kind = Label,
            .parent = "Panel1",
            .rect = {20, 79, 183, 19},
            .text = kInvCaption,  // on purpose: see kInvCaption
            .font = kLabelFont,
            .covered = true},
    Control{.name = "Edit1",
            .purpose = "covered field",
            .kind = Edit,
            .parent = "Panel1",
            .rect = {197, 79, 149, 24},
            .text = "Edit1",
            .background = Window,
            .covered = true},
    Control{.name = "Label2",
            .purpose = "headline",
            .kind = Label,
            .parent = "Panel1",
            .rect = {49, 10, 352, 19},
            .text = kHeadline,
            .font = kLabelFont,
            .covered = true},
    Control{.name = "Label3",
            .purpose = "formula",
            .kind = Label,
            .parent = "Panel1",
            .rect = {148, 39, 112, 19},
            .text = "INV(X)=tg(a)-a",
            .font = kBoldLabelFont,
            .covered = true},
    Control{.name = "Button1",
            .purpose = "covered button",
            .kind = Button,
            .parent = "Panel1",
            .rect = {315, 37, 119, 31},
            .text = "Вычислить >>>",
            .covered = true},
    Control{.name = "Panel2",
            .purpose = "the panel shown",
            .kind = Panel,
            .parent = "Panel1",
            .rect = {0, 0, 454, 178}},
    Control{.name = "Label4",
            .purpose = "caption of inv",
            .kind = Label,
            .parent = "Panel2",
            .rect = {49, 79, 183, 19},
            .text = kInvCaption,
            .font = kLabelFont},
    Control{.name = "Label5",
            .purpose = "headline",
            .kind = Label,
            .parent = "Panel2",
            .rect = {49, 10, 352, 19},
            .text = kHeadline,
            .font = kLabelFont},
    Control{.name = "Label6",
            .purpose = "formula",
            .kind = Label,
            .parent = "Panel2",
            .rect = {148, 39, 131, 19},
            .text = "X=INV(a)=tg(a)-a",
            .font = kBoldLabelFont},
    Control{.name = "Label7",
            .purpose = "caption of Alfa",
            .kind = Label,
            .parent = "Panel2",
            .rect = {158, 118, 70, 19},
            .text = "Угол  а =",
            .font = kLabelFont},
    Control{.name = "Label8",
            .purpose = "unit of Alfa",
            .kind = Label,
            .parent = "Panel2",
            .rect = {394, 118, 46, 19},
            .text = "(град)",
            .font = kLabelFont},
    Control{.name = "inv",
            .purpose = "involute field X",
            .kind = Edit,
            .parent = "Panel2",
            .rect = {236, 79, 149, 24},
            .text = "1.00",
            .background = Window,
            .tabOrder = 1},
    Control{.name = "Alfa",
            .purpose = "angle field a, degrees",
            .kind = Edit,
            .parent = "Panel2",
            .rect = {236, 118, 149, 24},
            .background = Window,
            .tabOrder = 2},
};
inline constexpr std::array kForm1Controls = InFormFont(kForm1Font, kForm1Written);

inline constexpr std::array kForm1Menu{
    MenuItem{.name = "N1", .purpose = "File menu", .caption = "Файл"},
    MenuItem{.name = "N2", .purpose = "File > Exit", .caption = "Выход", .parent = "N1"},
    MenuItem{.name = "N5", .purpose = "View menu", .caption = "Вид"},
    MenuItem{.name = "N6",
             .purpose = "View > 2 decimals (the designed display)",
             .caption = "2 знака после запятой",
             .parent = "N5",
             .kind = MenuKind::Radio,
             .checked = true},
    MenuItem{.name = "N7",
             .purpose = "View > 4 decimals",
             .caption = "4 знака после запятой",
             .parent = "N5",
             .kind = MenuKind::Radio},
    MenuItem{.name = "N8",
             .purpose = "View > 6 decimals",
             .caption = "6 знаков после запятой",
             .parent = "N5",
             .kind = MenuKind::Radio},
    MenuItem{.name = "N9",
             .purpose = "View > 8 decimals",
             .caption = "8 знаков после запятой",
             .parent = "N5",
             .kind = MenuKind::Radio},
    MenuItem{.name = "N10",
             .purpose = "View: separator",
             .caption = "",
             .parent = "N5",
             .kind = MenuKind::Separator},
    MenuItem{.name = "N11",
             .purpose = "View > angles in degrees, minutes, seconds",
             .caption = "Градусы, минуты, секунды",
             .parent = "N5",
             .kind = MenuKind::Check},
    MenuItem{.name = "N12",
             .purpose = "View > the regional decimal separator typed",
             .caption = "Ввод с запятой",
             .parent = "N5",
             .kind = MenuKind::Check},
    MenuItem{.name = "N13",
             .purpose = "View: separator",
             .caption = "",
             .parent = "N5",
             .kind = MenuKind::Separator},
    MenuItem{
        .name = "N14", .purpose = "View > the table window", .caption = "Таблица…", .parent = "N5"},
    MenuItem{.name = "N3", .purpose = "Help menu", .caption = "Справка"},
    MenuItem{.name = "N4", .purpose = "Help > About", .caption = "О программе", .parent = "N3"},
};

// The About window, Form2 (kForm2), 96 dpi:
//   Panel1      the panel that fills the window
//   Memo1       the read-only About text (kAboutLines)
//   BitBtn1     the OK button with the check-mark glyph, the default button
inline constexpr std::array kForm2Written{
    Control{.name = "Panel1",
            .purpose = "panel filling the window",
            .kind = Panel,
            .rect = {0, 0, 218, 263}},
    Control{.name = "Memo1",
            .purpose = "About text",
            .kind = Memo,
            .parent = "Panel1",
            .rect = {1, 1, 217, 216},
            .font = {.face = "Arial", .height = 13, .charset = Charset::Cyrillic},
            .background = ActiveBorder,
            .tabOrder = 1},
    Control{.name = "BitBtn1",
            .purpose = "OK button",
            .kind = OkButton,
            .parent = "Panel1",
            .rect = {72, 232, 75, 25},
            .text = "OK",
            .font = {.face = "MS Sans Serif", .height = 11, .charset = Charset::Arabic},
            .tabOrder = 2},
};
inline constexpr std::array kForm2Controls = InFormFont(kForm2Font, kForm2Written);

inline constexpr Font kForm3Font{.face = "MS Sans Serif", .height = 11};

// The table window, Form3 (kForm3), 96 dpi, resizable:
//   RadioButton1  direction: angles to involutes (checked at start)
//   RadioButton2  direction: involutes to angles
//   Label1..3     captions of From, To, Step
//   From, To      the first column's start and end
//   Step          the first column's step
//   ListView1     the rows in report view, with a header (kTableColumns)
//   StatusLine    how many rows, or which field is wrong
//   Button1       copies the selected rows, or all
inline constexpr std::array kForm3Written{
    Control{.name = "RadioButton1",
            .purpose = "direction: angles to involutes",
            .kind = Radio,
            .rect = {8, 8, 150, 17},
            .text = "Угол → инволюта",
            .tabOrder = 1,
            .checked = true},
    Control{.name = "RadioButton2",
            .purpose = "direction: involutes to angles",
            .kind = Radio,
            .rect = {168, 8, 150, 17},
            .text = "Инволюта → угол",
            .tabOrder = 2},
    Control{.name = "Label1",
            .purpose = "caption of From",
            .kind = Label,
            .rect = {8, 39, 20, 13},
            .text = "От"},
    Control{.name = "From",
            .purpose = "first value",
            .kind = Edit,
            .rect = {32, 35, 90, 21},
            .background = Window,
            .tabOrder = 3},
    Control{.name = "Label2",
            .purpose = "caption of To",
            .kind = Label,
            .rect = {134, 39, 20, 13},
            .text = "До"},
    Control{.name = "To",
            .purpose = "last value",
            .kind = Edit,
            .rect = {158, 35, 90, 21},
            .background = Window,
            .tabOrder = 4},
    Control{.name = "Label3",
            .purpose = "caption of Step",
            .kind = Label,
            .rect = {260, 39, 26, 13},
            .text = "Шаг"},
    Control{.name = "Step",
            .purpose = "step",
            .kind = Edit,
            .rect = {290, 35, 90, 21},
            .background = Window,
            .tabOrder = 5},
    Control{.name = "ListView1",
            .purpose = "the rows",
            .kind = List,
            .rect = {8, 64, 384, 256},
            .background = Window,
            .tabOrder = 6,
            .anchor = Anchor::Stretch},
    Control{.name = "StatusLine",
            .purpose = "row count or the wrong field",
            .kind = StatusText,
            .rect = {8, 333, 276, 15},
            .anchor = Anchor::BottomStretch},
    Control{.name = "Button1",
            .purpose = "copy",
            .kind = Button,
            .rect = {292, 328, 100, 25},
            .text = "Копировать",
            .tabOrder = 7,
            .anchor = Anchor::BottomRight},
};
inline constexpr std::array kForm3Controls = InFormFont(kForm3Font, kForm3Written);

}  // namespace detail

inline constexpr Form kForm1{
    .name = "TForm1",
    .instance = "Form1",
    .caption = "Инволюта",
    .designDpi = 120,
    .designTextHeight = 16,
    .clientWidth = 455,
    .clientHeight = 204,
    .left = 274,
    .top = 144,
    .minimizeBox = true,
    .font = detail::kForm1Font,
    .color = SystemColor::ButtonFace,
    .controls = detail::kForm1Controls,
    .menu = detail::kForm1Menu,
};

inline constexpr Form kForm2{
    .name = "TForm2",
    .instance = "Form2",
    .caption = "О программе",
    .designDpi = 96,
    .designTextHeight = 13,
    .clientWidth = 218,
    .clientHeight = 263,
    .left = 338,
    .top = 291,
    .minimizeBox = false,
    .font = detail::kForm2Font,
    .color = SystemColor::ButtonFace,
    .controls = detail::kForm2Controls,
};

// What a working field of the main window holds: an angle in degrees, or an
// involute value.
enum class FieldRole : std::uint8_t { Angle, Involute };

struct WorkingField {
  std::string_view name;  // an Edit of kForm1 that the user types into
  FieldRole role;
};

// The main window's working fields: the uncovered Edits of kForm1, which
// the linked fields drive and every window test checks after each key.
inline constexpr std::array kWorkingFields{
    WorkingField{.name = "Alfa", .role = FieldRole::Angle},
    WorkingField{.name = "inv", .role = FieldRole::Involute},
};

inline constexpr Form kForm3{
    .name = "TForm3",
    .instance = "Form3",
    .caption = "Таблица инволют",
    .designDpi = 96,
    .designTextHeight = 13,
    .clientWidth = 400,
    .clientHeight = 361,
    .left = 320,
    .top = 220,
    .minimizeBox = false,
    .font = detail::kForm3Font,
    .color = SystemColor::ButtonFace,
    .controls = detail::kForm3Controls,
    .resizable = true,
};

// The table window's column headers, in the order of the columns, for each
// direction (Form3's RadioButton1 and RadioButton2).
inline constexpr std::array<std::string_view, 3> kAngleTableColumns{"Угол, °", "Угол, рад",
                                                                    "inv(a)"};
inline constexpr std::array<std::string_view, 3> kInvoluteTableColumns{"inv(a)", "Угол, °",
                                                                       "Угол, рад"};

// The one tool-tip of the program, on inv.
inline constexpr ToolTip kInvToolTip{.control = "inv",
                                     .text = "Введите значение инвалюты [0;4]",
                                     .showDelayMs = 500,
                                     .visibleMs = 2500};

// The lines of the About memo, in order; blanks at either end belong to the
// lines.
inline constexpr std::array<std::string_view, 12> kAboutLines{
    "Программа разработанна для ",
    "      нахождения инвалюты ",
    "т.е. решения уравнения типа:",
    "       NV(X) =  tg(a)  - a   =Y",
    "",
    "   Разработано участниками",
    "        проекта «Инволюта»",
    "",
    "     Версия программы 1.1 ",
    "       2 февраля 2004 года.",
    "Программа распространяется ",
    "               бесплатно.",
};

// The About text as the memo holds it: the lines joined by `newline`
// ("\n" for Qt, "\r\n" for a Windows edit control).
std::string AboutText(std::string_view newline);

// The control or menu item named `name` of `form`. Every name the front ends
// ask for exists; asking for another is a programming error that stops the
// program (std::terminate), in tests and in use alike.
const Control& ControlNamed(const Form& form, std::string_view name);
const MenuItem& MenuItemNamed(const Form& form, std::string_view name);

// "Label4 (caption of inv)": how debuggers, test messages and object trees
// name a control.
std::string Describe(const Control& control);

}  // namespace design
