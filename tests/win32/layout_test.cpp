// Both windows' sizes, places and fonts at the screen's resolution, by the
// design rule; and the program's resources. Run at 96 dpi, and again by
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
  const struct {
    const char* name;
    HWND window;
  } controls[] = {{"Panel1", form.Panel1}, {"Panel2", form.Panel2}, {"inv", form.inv},
                  {"Alfa", form.Alfa},     {"Edit1", form.Edit1},   {"Button1", form.Button1}};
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

INSTANTIATE_TEST_SUITE_P(Ways, ResizeTest,
                         ::testing::Values(ResizeCase{.name = "Maximised", .maximised = true},
                                           ResizeCase{.name = "ResizedBySystem",
                                                      .maximised = false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<std::uint32_t> pixels;
  if (bitmap && bits) {
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT all{0, 0, size, size};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    pixels.assign(first, first + static_cast<size_t>(size) * size);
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
  const struct {
    const char* name;
    HWND window;
  } windows[] = {{"Form1", form.Form1}, {"Form2", about.Form2}};
  const struct {
    const char* name;
    WPARAM which;
    int size;
  } kinds[] = {{"small", ICON_SMALL, GetSystemMetrics(SM_CXSMICON)},
               {"big", ICON_BIG, GetSystemMetrics(SM_CXICON)}};
  for (const auto& window : windows) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::string(window.name) + " " + kind.name);
      HICON shown = reinterpret_cast<HICON>(SendMessageW(window.window, WM_GETICON, kind.which, 0));
      ASSERT_TRUE(shown);
      HICON program = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                                    MAKEINTRESOURCEW(INVOLUTE_ICON), IMAGE_ICON,
                                                    kind.size, kind.size, 0));
      ASSERT_TRUE(program);
      const std::vector<std::uint32_t> pixels = PixelsOf(shown, kind.size);
      EXPECT_FALSE(pixels.empty());
      EXPECT_EQ(pixels, PixelsOf(program, kind.size));
      DestroyIcon(program);
    }
  }
}

}  // namespace
