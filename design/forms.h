// The design of the program's two windows as data: every control with its
// kind, parent, place, caption, font and focus, the menus, the tool-tip and
// the About text. Both front ends build their windows from these tables and
// from nothing else, so a caption or a coordinate is written here once.
//
// Places and sizes are pixels of the form's design resolution (Form::designDpi)
// in the parent's client area; design/window_rules.h scales them to a screen.
// Texts are UTF-8.
//
// The main window, Form1 (kForm1), 120 dpi:
//   control     what it is for
//   MainMenu1   the menu bar: N1 "Файл" with N2 "Выход", N3 "Справка" with N4 "О программе"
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
//
// The About window, Form2 (kForm2), 96 dpi:
//   Panel1      the panel that fills the window
//   Memo1       the read-only About text (kAboutLines)
//   BitBtn1     the OK button with the check-mark glyph, the default button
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
struct Font {
  std::string_view face;
  int height;
  bool bold;
  Charset charset;
};

// A colour the design names: fixed ones by value, the rest by the system's
// colour that a front end looks up (the button face of a form, the window
// background of a field, the active-border colour of the About memo).
enum class SystemColor : std::uint8_t { ButtonFace, Window, WindowText, ActiveBorder };

struct Rgb {
  std::uint8_t red, green, blue;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The text colours of a field: accepted or computed, and rejected.
inline constexpr Rgb kAcceptedText{0, 0, 0};
inline constexpr Rgb kRejectedText{255, 0, 0};

enum class Kind : std::uint8_t {
  StatusBar,  // along the bottom of the client area, no size grip, no text
  Panel,      // raised bevel, a container
  Label,      // sizes itself to its text
  Edit,       // one line, sunken border
  Button,     // a plain push button
  OkButton,   // the OK button with the check-mark glyph, the window's default
  Memo,       // multi-line, read-only, wrapped at its width, no scroll bars
};

// The OK button's check-mark glyph: its side, and the gap between it and the
// caption (the glyph's usual spacing), in design pixels, scaled as every
// place and size is.
inline constexpr int kGlyphSize = 16;
inline constexpr int kGlyphSpacing = 4;

struct Control {
  std::string_view name;     // the design's name, also the object's name
  std::string_view purpose;  // what it is for, in a few words (debuggers, tests)
  Kind kind;
  std::string_view parent;  // the parent control's name; empty: the form
  Rect rect;                // for a Label the place only counts: it sizes itself
  std::string_view text;    // caption or initial text; a Memo's text is kAboutLines
  Font font;
  SystemColor background;
  // Its place in the Tab order among the focusable controls, from 1; 0: it
  // never takes the focus.
  int tabOrder;
  // Exists, enabled, but never seen: covered by a later sibling, never
  // focused, and not announced to a screen reader.
  bool covered;
};

struct MenuItem {
  std::string_view name;
  std::string_view purpose;
  std::string_view caption;  // no accelerator key
  std::string_view parent;   // the submenu's name; empty: the menu bar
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
  bool minimizeBox;  // both windows: system menu and close button, no maximise box
  Font font;         // the default font of the form and its buttons and fields
  SystemColor color;
  std::span<const Control> controls;  // in creation order; a later sibling lies above
  std::span<const MenuItem> menu;     // in order, each submenu before its items
};

namespace detail {

inline constexpr Font kForm1Font{"MS Sans Serif", 14, false, Charset::Default};
inline constexpr Font kLabelFont{"Arial", 17, false, Charset::Cyrillic};
inline constexpr Font kBoldLabelFont{"Arial", 17, true, Charset::Cyrillic};
inline constexpr Font kForm2Font{"MS Sans Serif", 11, false, Charset::Default};

inline constexpr std::string_view kInvCaption = "Значение инволюты X=";
inline constexpr std::string_view kHeadline = "Программа вычисляет угол в уравнении типа";

using enum Kind;
using enum SystemColor;

inline constexpr std::array kForm1Controls{
    Control{"StatusBar1",
            "status bar, never shows a text",
            StatusBar,
            "",
            {0, 185, 455, 19},
            "",
            kForm1Font,
            ButtonFace,
            0,
            false},
    Control{"Panel1",
            "first panel, covered by Panel2",
            Panel,
            "",
            {0, 0, 454, 178},
            "",
            kForm1Font,
            ButtonFace,
            0,
            false},
    Control{"Label1",
            "caption of Edit1",
            Label,
            "Panel1",
            {20, 79, 183, 19},
            kInvCaption,
            kLabelFont,
            ButtonFace,
            0,
            true},
    Control{"Edit1",
            "covered field",
            Edit,
            "Panel1",
            {197, 79, 149, 24},
            "Edit1",
            kForm1Font,
            Window,
            0,
            true},
    Control{"Label2",
            "headline",
            Label,
            "Panel1",
            {49, 10, 352, 19},
            kHeadline,
            kLabelFont,
            ButtonFace,
            0,
            true},
    Control{"Label3",
            "formula",
            Label,
            "Panel1",
            {148, 39, 112, 19},
            "INV(X)=tg(a)-a",
            kBoldLabelFont,
            ButtonFace,
            0,
            true},
    Control{"Button1",
            "covered button",
            Button,
            "Panel1",
            {315, 37, 119, 31},
            "Вычислить >>>",
            kForm1Font,
            ButtonFace,
            0,
            true},
    Control{"Panel2",
            "the panel shown",
            Panel,
            "Panel1",
            {0, 0, 454, 178},
            "",
            kForm1Font,
            ButtonFace,
            0,
            false},
    Control{"Label4",
            "caption of inv",
            Label,
            "Panel2",
            {49, 79, 183, 19},
            kInvCaption,
            kLabelFont,
            ButtonFace,
            0,
            false},
    Control{"Label5",
            "headline",
            Label,
            "Panel2",
            {49, 10, 352, 19},
            kHeadline,
            kLabelFont,
            ButtonFace,
            0,
            false},
    Control{"Label6",
            "formula",
            Label,
            "Panel2",
            {148, 39, 131, 19},
            "X=INV(a)=tg(a)-a",
            kBoldLabelFont,
            ButtonFace,
            0,
            false},
    Control{"Label7",
            "caption of Alfa",
            Label,
            "Panel2",
            {158, 118, 70, 19},
            "Угол  а =",
            kLabelFont,
            ButtonFace,
            0,
            false},
    Control{"Label8",
            "unit of Alfa",
            Label,
            "Panel2",
            {394, 118, 46, 19},
            "(град)",
            kLabelFont,
            ButtonFace,
            0,
            false},
    Control{"inv",
            "involute field X",
            Edit,
            "Panel2",
            {236, 79, 149, 24},
            "1.00",
            kForm1Font,
            Window,
            1,
            false},
    Control{"Alfa",
            "angle field a, degrees",
            Edit,
            "Panel2",
            {236, 118, 149, 24},
            "",
            kForm1Font,
            Window,
            2,
            false},
};

inline constexpr std::array kForm1Menu{
    MenuItem{"N1", "File menu", "Файл", ""},
    MenuItem{"N2", "File > Exit", "Выход", "N1"},
    MenuItem{"N3", "Help menu", "Справка", ""},
    MenuItem{"N4", "Help > About", "О программе", "N3"},
};

inline constexpr std::array kForm2Controls{
    Control{"Panel1",
            "panel filling the window",
            Panel,
            "",
            {0, 0, 218, 263},
            "",
            kForm2Font,
            ButtonFace,
            0,
            false},
    Control{"Memo1",
            "About text",
            Memo,
            "Panel1",
            {1, 1, 217, 216},
            "",
            Font{"Arial", 13, false, Charset::Cyrillic},
            ActiveBorder,
            1,
            false},
    Control{"BitBtn1",
            "OK button",
            OkButton,
            "Panel1",
            {72, 232, 75, 25},
            "OK",
            Font{"MS Sans Serif", 11, false, Charset::Arabic},
            ButtonFace,
            2,
            false},
};

}  // namespace detail

inline constexpr Form kForm1{
    "TForm1",
    "Form1",
    "Инволюта",
    120,
    16,
    455,
    204,
    274,
    144,
    true,
    detail::kForm1Font,
    SystemColor::ButtonFace,
    detail::kForm1Controls,
    detail::kForm1Menu,
};

inline constexpr Form kForm2{
    "TForm2",
    "Form2",
    "О программе",
    96,
    13,
    218,
    263,
    338,
    291,
    false,
    detail::kForm2Font,
    SystemColor::ButtonFace,
    detail::kForm2Controls,
    {},
};

// The one tool-tip of the program, on inv.
inline constexpr ToolTip kInvToolTip{"inv", "Введите значение инвалюты [0;4]", 500, 2500};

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
