// Both windows' sizes, places and fonts at the screen's resolution, by the
// design rule, with the OK button's glyph and caption as drawn; and the
// program's resources. Run at 96 dpi, and again by
// scripts/test-windows.sh with wine's LogPixels set to 120
// (INVOLUTE_TEST_DPI=120).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "design/forms.h"
#include "design/window_rules.h"
#include "tests/win32/window_test.h"
#include "win32/dib.h"
#include "win32/dpi.h"
#include "win32/form_builder.h"
#include "win32/resource_ids.h"
#include "win32/tform1.h"
#include "win32/tform2.h"

namespace {

using namespace win32_test;

int TestDpi() {
  const char* dpi = std::getenv("INVOLUTE_TEST_DPI");
  return dpi ? std::atoi(dpi) : 96;
}

RECT RectIn(HWND parent, HWND control) {
  RECT rect = WindowRectOf(control);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void ExpectRect(HWND parent, HWND control, const design::Rect& want, const char* name) {
  const RECT got = RectIn(parent, control);
  EXPECT_EQ(got.left, want.left) << name;
  EXPECT_EQ(got.top, want.top) << name;
  EXPECT_EQ(got.right - got.left, want.width) << name;
  EXPECT_EQ(got.bottom - got.top, want.height) << name;
}

int FontHeightOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return -font.lfHeight;
}

// The status bar lies along the bottom edge of the client area, across its
// full width, at its design height; at the design's own resolution and size
// that is its design place.
void ExpectStatusBarAlongTheBottom(const win32_window::TForm1& form, int dpi) {
  const design::Form& f = design::kForm1;
  const design::Rect designed = design::Scale(f, design::ControlNamed(f, "StatusBar1").rect, dpi);
  const RECT bar = RectIn(form.Form1, form.StatusBar1);
  const SIZE client = ClientSize(form.Form1);
  EXPECT_EQ(bar.left, 0);
  EXPECT_EQ(bar.right, client.cx);
  EXPECT_EQ(bar.bottom, client.cy);
  EXPECT_EQ(bar.bottom - bar.top, designed.height);
  if (dpi == f.designDpi && client.cx == f.clientWidth && client.cy == f.clientHeight)
    ExpectRect(form.Form1, form.StatusBar1, designed, "StatusBar1");
}

void ExpectDesignPlaces(const win32_window::TForm1& form, int dpi) {
  const design::Form& f = design::kForm1;
  // clang-format off
  const struct {
    const char* name;
    HWND window;
  } controls[] = {
      {.name = "Panel1", .window = form.Panel1},
      {.name = "Panel2", .window = form.Panel2},
      {.name = "inv", .window = form.inv},
      {.name = "Alfa", .window = form.Alfa},
      {.name = "Edit1", .window = form.Edit1},
      {.name = "Button1", .window = form.Button1},
  };
  // clang-format on
  for (const auto& control : controls)
    ExpectRect(GetParent(control.window), control.window,
               design::Scale(f, design::ControlNamed(f, control.name).rect, dpi), control.name);
}

TEST(Layout, MainWindowFollowsTheDesignRule) {
  const int dpi = TestDpi();
  win32_window::TForm1 form(computation::Separators{});
  form.showAsLaunched(platform::LaunchShow::Normal);
  Pump();
  ASSERT_EQ(win32_window::WindowDpi(form.Form1), dpi);
  const SIZE client = ClientSize(form.Form1);
  // The sizes the design gives: 455 x 204 at its own 120 dpi.
  const SIZE expected = dpi == 96 ? SIZE{370, 166} : dpi == 120 ? SIZE{455, 204} : client;
  EXPECT_EQ(client.cx, expected.cx);
  EXPECT_EQ(client.cy, expected.cy);
  const RECT frame = WindowRectOf(form.Form1);
  EXPECT_EQ(frame.left, 274);  // the outer frame's place is never scaled
  EXPECT_EQ(frame.top, 144);

  const design::Form& f = design::kForm1;
  ExpectStatusBarAlongTheBottom(form, dpi);
  ExpectDesignPlaces(form, dpi);
  // A label sits at its place and sizes itself to its text.
  const RECT label = RectIn(form.Panel2, form.Label4);
  const design::Rect designed = design::Scale(f, design::ControlNamed(f, "Label4").rect, dpi);
  EXPECT_EQ(label.left, designed.left);
  EXPECT_EQ(label.top, designed.top);
  EXPECT_GT(label.right - label.left, designed.width / 2);

  EXPECT_EQ(FontHeightOf(form.inv), design::FontHeight(f, f.font, dpi));
  EXPECT_EQ(FontHeightOf(form.Label6), design::FontHeight(f, design::detail::kBoldLabelFont, dpi));
}

struct ResizeCase {
  const char* name;
  bool maximised;  // launched maximised, then restored; otherwise resized by the system
};

class ResizeTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeTest, StatusBarFollowsTheBottomEdgeAndThePanelsStay) {
  const int dpi = TestDpi();
  const design::Form& f = design::kForm1;
  win32_window::TForm1 form(computation::Separators{});
  if (GetParam().maximised) {
    form.showAsLaunched(platform::LaunchShow::Maximized);
  } else {
    form.showAsLaunched(platform::LaunchShow::Normal);
    Pump();
    SetWindowPos(form.Form1, nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER);
  }
  Pump();
  EXPECT_EQ(IsZoomed(form.Form1) != FALSE, GetParam().maximised);
  const SIZE client = ClientSize(form.Form1);
  EXPECT_GT(client.cx, design::Scale(f, f.clientWidth, dpi));
  EXPECT_GT(client.cy, design::Scale(f, f.clientHeight, dpi));
  ExpectStatusBarAlongTheBottom(form, dpi);
  ExpectDesignPlaces(form, dpi);
  if (!GetParam().maximised) return;

  // Restored: the design's size and place again.
  ShowWindow(form.Form1, SW_RESTORE);
  Pump();
  EXPECT_FALSE(IsZoomed(form.Form1));
  const SIZE restored = ClientSize(form.Form1);
  EXPECT_EQ(restored.cx, design::Scale(f, f.clientWidth, dpi));
  EXPECT_EQ(restored.cy, design::Scale(f, f.clientHeight, dpi));
  const RECT frame = WindowRectOf(form.Form1);
  EXPECT_EQ(frame.left, f.left);
  EXPECT_EQ(frame.top, f.top);
  ExpectStatusBarAlongTheBottom(form, dpi);
  ExpectDesignPlaces(form, dpi);
}

// clang-format off
const ResizeCase kResizeTestWays[] = {
    {.name = "Maximised", .maximised = true},
    {.name = "ResizedBySystem", .maximised = false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ways, ResizeTest, testing::ValuesIn(kResizeTestWays),
                         [](const auto& info) { return std::string(info.param.name); });

// A taskbar along the bottom of the screen for one test: Windows takes the
// work area it is told (SPI_SETWORKAREA); wine's desktop takes it from its
// visible "Shell_TrayWnd" window, as from its own taskbar, once told that
// the display changed. Both are put back at the end.
class ScopedTaskbar {
 public:
  explicit ScopedTaskbar(int height) {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &saved_, 0);
    RECT screen{};
    GetWindowRect(GetDesktopWindow(), &screen);
    area_ = {screen.left, screen.top, screen.right, screen.bottom - height};
    WNDCLASSW tray{};
    tray.lpfnWndProc = DefWindowProcW;
    tray.hInstance = GetModuleHandleW(nullptr);
    tray.lpszClassName = L"Shell_TrayWnd";
    RegisterClassW(&tray);
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"Shell_TrayWnd", L"",
                              WS_POPUP | WS_VISIBLE, screen.left, area_.bottom,
                              screen.right - screen.left, height, nullptr, nullptr, tray.hInstance,
                              nullptr);
    SystemParametersInfoW(SPI_SETWORKAREA, 0, &area_, SPIF_SENDCHANGE);
    ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr);
    Pump();
  }
  ~ScopedTaskbar() {
    if (window_) DestroyWindow(window_);
    SystemParametersInfoW(SPI_SETWORKAREA, 0, &saved_, SPIF_SENDCHANGE);
    ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr);
    Pump();
  }
  ScopedTaskbar(const ScopedTaskbar&) = delete;
  ScopedTaskbar& operator=(const ScopedTaskbar&) = delete;
  const RECT& area() const noexcept { return area_; }

 private:
  RECT saved_{};
  RECT area_{};
  HWND window_ = nullptr;
};

TEST(Layout, MaximisedTheWindowKeepsToTheWorkArea) {
  // Without one, the window would lie over the taskbar: a window without a
  // maximise box gets the whole monitor unless it asks for less.
  const ScopedTaskbar taskbar(40);
  const RECT work = taskbar.area();
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ASSERT_TRUE(
      GetMonitorInfoW(MonitorFromPoint({work.left, work.top}, MONITOR_DEFAULTTOPRIMARY), &monitor));
  ASSERT_EQ(monitor.rcWork.bottom, work.bottom) << "the system took no work area";

  win32_window::TForm1 form(computation::Separators{});
  form.showAsLaunched(platform::LaunchShow::Maximized);
  Pump();
  ASSERT_TRUE(IsZoomed(form.Form1));
  // The client area fills the work area's width and lies within it; the
  // frame reaches past it by no more than its border, as any maximised
  // window's does.
  RECT client{};
  GetClientRect(form.Form1, &client);
  MapWindowPoints(form.Form1, nullptr, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_GE(client.left, work.left);
  EXPECT_GE(client.top, work.top);
  EXPECT_LE(client.right, work.right);
  EXPECT_LE(client.bottom, work.bottom);
  const RECT frame = WindowRectOf(form.Form1);
  const int border = client.left - frame.left;  // the frame's side, as the system draws it
  EXPECT_EQ(frame.left, work.left - border);
  EXPECT_EQ(frame.right, work.right + border);
  EXPECT_EQ(frame.bottom, work.bottom + border);  // no gap above the taskbar either
}

TEST(Layout, AboutWindowFollowsTheDesignRule) {
  const int dpi = TestDpi();
  win32_window::TForm2 about;
  about.show();
  Pump();
  const design::Form& f = design::kForm2;
  const SIZE client = ClientSize(about.Form2);
  EXPECT_EQ(client.cx, dpi == 96 ? 218 : design::Scale(f, 218, dpi));
  EXPECT_EQ(client.cy, dpi == 96 ? 263 : design::Scale(f, 263, dpi));
  const RECT frame = WindowRectOf(about.Form2);
  EXPECT_EQ(frame.left, 338);
  EXPECT_EQ(frame.top, 291);
  ExpectRect(about.Panel1, about.Memo1,
             design::Scale(f, design::ControlNamed(f, "Memo1").rect, dpi), "Memo1");
  ExpectRect(about.Panel1, about.BitBtn1,
             design::Scale(f, design::ControlNamed(f, "BitBtn1").rect, dpi), "BitBtn1");
  EXPECT_EQ(FontHeightOf(about.Memo1),
            design::FontHeight(f, design::ControlNamed(f, "Memo1").font, dpi));
}

TEST(Layout, DpiChangeLaysTheWindowOutAgain) {
  win32_window::TForm1 form(computation::Separators{});
  form.showAsLaunched(platform::LaunchShow::Normal);
  Pump();
  // What the system sends when the window moves to a screen of 144 dpi.
  RECT suggested = WindowRectOf(form.Form1);
  OffsetRect(&suggested, 10, 0);
  SendMessageW(form.Form1, WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  const SIZE client = ClientSize(form.Form1);
  EXPECT_EQ(client.cx, design::Scale(design::kForm1, 455, 144));
  EXPECT_EQ(client.cy, design::Scale(design::kForm1, 204, 144));
  EXPECT_EQ(WindowRectOf(form.Form1).left, suggested.left);
  ExpectRect(form.Panel2, form.inv,
             design::Scale(design::kForm1, design::ControlNamed(design::kForm1, "inv").rect, 144),
             "inv");
  ExpectStatusBarAlongTheBottom(form, 144);
}

// The bytes of a resource of this executable.
std::string ResourceBytes(LPCWSTR name, LPCWSTR type) {
  HRSRC found = FindResourceW(nullptr, name, type);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(nullptr, found);
  const char* data = static_cast<const char*>(LockResource(loaded));
  return std::string(data, SizeofResource(nullptr, found));
}

bool HoldsUtf16(const std::string& bytes, const std::wstring& text) {
  return bytes.find(std::string(reinterpret_cast<const char*>(text.data()),
                                text.size() * sizeof(wchar_t))) != std::string::npos;
}

TEST(Resources, VersionManifestAndIcons) {
  const std::string version = ResourceBytes(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));
  EXPECT_TRUE(HoldsUtf16(version, L"ProductName"));
  EXPECT_TRUE(HoldsUtf16(version, L"Инволюта"));
  EXPECT_TRUE(HoldsUtf16(version, L"1.1"));

  const std::string manifest = ResourceBytes(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);

  // The icon group: 16, 24, 32, 48 and 256 pixels (256 is stored as 0).
  const std::string group = ResourceBytes(MAKEINTRESOURCEW(INVOLUTE_ICON), MAKEINTRESOURCEW(14));
  ASSERT_GE(group.size(), 6u);
  const int count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5])
                                                               << 8;
  std::vector<int> sizes;
  for (int i = 0; i < count && 6u + 14u * i < group.size(); ++i) {
    const int width = static_cast<unsigned char>(group[6 + 14 * i]);
    sizes.push_back(width == 0 ? 256 : width);
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
  for (int size : {16, 32, 48, 256}) {
    HICON icon = static_cast<HICON>(LoadImageW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(INVOLUTE_ICON), IMAGE_ICON, size, size, 0));
    EXPECT_TRUE(icon) << size;
    if (icon) DestroyIcon(icon);
  }
}

// What `icon` draws at `size` x `size` over white, pixel by pixel.
std::vector<std::uint32_t> PixelsOf(HICON icon, int size) {
  std::uint32_t* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = win32_window::Dib(dc, size, size, &bits);
  std::vector<std::uint32_t> pixels;
  if (bitmap) {
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT all{0, 0, size, size};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    pixels.assign(bits, bits + static_cast<size_t>(size) * size);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
  return pixels;
}

// Both windows answer WM_GETICON with the program's own icon, at the small
// size for the title bar and the big one for Alt+Tab, not the system's.
TEST(Resources, BothWindowsShowTheProgramsIcon) {
  win32_window::TForm1 form(computation::Separators{});
  win32_window::TForm2 about;
  about.build();
  // clang-format off
  const struct {
    const char* name;
    HWND window;
  } windows[] = {
      {.name = "Form1", .window = form.Form1},
      {.name = "Form2", .window = about.Form2},
  };
  // clang-format on
  // clang-format off
  const struct {
    const char* name;
    WPARAM which;
    int size;
  } kinds[] = {
      {.name = "small", .which = ICON_SMALL, .size = GetSystemMetrics(SM_CXSMICON)},
      {.name = "big", .which = ICON_BIG, .size = GetSystemMetrics(SM_CXICON)},
  };
  // clang-format on
  for (const auto& window : windows) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::string(window.name) + " " + kind.name);
      HICON shown = reinterpret_cast<HICON>(SendMessageW(window.window, WM_GETICON, kind.which, 0));
      ASSERT_TRUE(shown);
      HICON program =
          static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(INVOLUTE_ICON),
                                        IMAGE_ICON, kind.size, kind.size, 0));
      ASSERT_TRUE(program);
      const std::vector<std::uint32_t> pixels = PixelsOf(shown, kind.size);
      EXPECT_FALSE(pixels.empty());
      EXPECT_EQ(pixels, PixelsOf(program, kind.size));
      DestroyIcon(program);
    }
  }
}

// The client area of `window` as it shows on the screen, row by row.
struct Picture {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  COLORREF at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture Grab(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  Pump();
  Picture picture;
  const SIZE size = ClientSize(window);
  picture.width = size.cx;
  picture.height = size.cy;
  HDC dc = GetDC(window);
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) picture.pixels.push_back(GetPixel(dc, x, y));
  ReleaseDC(window, dc);
  return picture;
}

bool IsGlyph(COLORREF c) {  // the check mark's green, at least half covering
  return GetGValue(c) >= GetRValue(c) + 40 && GetGValue(c) >= GetBValue(c) + 30;
}
bool IsInk(COLORREF c) {  // the caption's dark grey to black
  return !IsGlyph(c) && GetRValue(c) < 110 && GetGValue(c) < 110 && GetBValue(c) < 110;
}

// Columns from the glyph's rightmost green pixel to the caption's leftmost
// dark one, inside the button's frame (3 pixels of border and focus frame
// left out); -1 when either is missing.
int GlyphToCaption(const Picture& button) {
  int glyphRight = -1;
  for (int y = 3; y < button.height - 3; ++y)
    for (int x = 3; x < button.width - 3; ++x)
      if (IsGlyph(button.at(x, y)) && x > glyphRight) glyphRight = x;
  if (glyphRight < 0) return -1;
  for (int x = glyphRight + 1; x < button.width - 3; ++x)
    for (int y = 3; y < button.height - 3; ++y)
      if (IsInk(button.at(x, y))) return x - glyphRight;
  return -1;
}

class OkButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    about_ = std::make_unique<win32_window::TForm2>();
    about_->show();
    ASSERT_TRUE(Activate(about_->Form2));
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == about_->Memo1; }));  // no focus frame
  }
  void TearDown() override {
    about_.reset();
    Pump(0);
  }
  int scaled(int designPixels) const {
    return design::Scale(design::kForm2, designPixels, win32_window::WindowDpi(about_->Form2));
  }

  std::unique_ptr<win32_window::TForm2> about_;
};

// The caption starts the design's gap further from the glyph than on a
// button made beside it with the same font, caption, size and glyph, but the
// glyph as the system lays it out: right against the caption.
TEST_F(OkButtonTest, GlyphAndCaptionKeepTheDesignsGap) {
  const RECT place = WindowRectOf(about_->BitBtn1);
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  HWND plain =
      CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 4, 4, width,
                      height, about_->Panel1, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(plain);
  SetWindowPos(plain, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SendMessageW(plain, WM_SETFONT, SendMessageW(about_->BitBtn1, WM_GETFONT, 0, 0), FALSE);
  const int size = scaled(design::kGlyphSize);
  HICON glyph = static_cast<HICON>(LoadImageW(
      GetModuleHandleW(nullptr), MAKEINTRESOURCEW(INVOLUTE_CHECK_ICON), IMAGE_ICON, size, size, 0));
  ASSERT_TRUE(glyph);
  SendMessageW(plain, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(glyph));

  const int spaced = GlyphToCaption(Grab(about_->BitBtn1));
  const int tight = GlyphToCaption(Grab(plain));
  DestroyWindow(plain);
  DestroyIcon(glyph);
  ASSERT_GT(spaced, 0) << "no glyph or no caption on the OK button";
  ASSERT_GT(tight, 0);
  EXPECT_EQ(spaced - tight, scaled(design::kGlyphSpacing)) << spaced << " against " << tight;
}

}  // namespace
