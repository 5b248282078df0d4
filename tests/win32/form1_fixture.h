// The main window and the About window made, shown and activated for a
// test, with the focus in inv; and typing into a field key by key.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/forms.h"
#include "tests/support/window_cases.h"
#include "tests/win32/window_test.h"
#include "win32/text.h"
#include "win32/tform1.h"
#include "win32/tform2.h"

namespace win32_test {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);

// The system's window-text color changed for a while, so that a field not
// yet colored by the program can be told from a black one.
class ScopedWindowTextColor {
 public:
  explicit ScopedWindowTextColor(COLORREF color) : saved_(GetSysColor(COLOR_WINDOWTEXT)) {
    const int element = COLOR_WINDOWTEXT;
    SetSysColors(1, &element, &color);
  }
  ~ScopedWindowTextColor() {
    const int element = COLOR_WINDOWTEXT;
    SetSysColors(1, &element, &saved_);
  }

 private:
  COLORREF saved_;
};

class MainWindowTest : public ::testing::Test {
 protected:
  // The separators the window is made with.
  virtual computation::Separators separatorsAtStart() const {
    return computation::Separators{U'.', U','};
  }

  void SetUp() override {
    form_ = std::make_unique<win32_window::TForm1>(separatorsAtStart());
    about_ = std::make_unique<win32_window::TForm2>();
    form_->setAboutWindow(about_.get());
    about_->setMainWindow(form_->Form1);
    form_->showAsLaunched(platform::LaunchShow::Normal);
    ASSERT_TRUE(Activate(form_->Form1));
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == form_->inv; }));
    TakeQuit();
  }
  void TearDown() override {
    about_.reset();
    form_.reset();
    Pump(0);
    TakeQuit();
  }

  HWND edit(bool inAlfa) const { return inAlfa ? form_->Alfa : form_->inv; }
  HWND other(bool inAlfa) const { return inAlfa ? form_->inv : form_->Alfa; }
  HWND fieldOf(fields::testing::Edited field) const {
    return field == fields::testing::Edited::Alfa ? form_->Alfa : form_->inv;
  }

  // Every working field of the design shows what `expected` says, texts and
  // colors; `at` names the moment in the failure's message. A working
  // field the shared cases do not cover fails, by name.
  void expectFields(const fields::testing::ExpectedFields& expected, const std::string& at) {
    using fields::testing::Color;
    for (const design::WorkingField& working : design::kWorkingFields) {
      const std::optional<fields::testing::Edited> f = fields::testing::CoveredAs(working);
      if (!f) {
        ADD_FAILURE() << at << ": " << fields::testing::NotCovered(working);
        continue;
      }
      const HWND shown = form_->control(working.name);
      const fields::testing::FieldState& want = expected[*f];
      const COLORREF color = want.color == Color::WindowText ? GetSysColor(COLOR_WINDOWTEXT)
                             : want.color == Color::Black    ? kBlack
                                                             : kRed;
      EXPECT_EQ(Narrow(TextOf(shown)), want.text) << at << ": " << working.name;
      EXPECT_EQ(TextColorOf(shown), color) << at << ": " << working.name << " not " << want;
    }
  }

  // Types `keys` into `field`, which must have the focus, one key at a time
  // ('\b' is Backspace): a first key replaces a text that is all selected.
  // After each key both fields must show what `expected` says, with the
  // caret at the end of what was typed. Returns false on the first failure.
  bool typeChecked(fields::testing::Edited field, std::string_view keys,
                   fields::testing::ExpectedFields& expected) {
    HWND edited = fieldOf(field);
    DWORD start = 0, end = 0;
    SendMessageW(edited, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    std::string typed = Narrow(TextOf(edited));
    if (start == 0 && end == TextOf(edited).size()) typed.clear();  // all selected
    for (const char key : keys) {
      const std::string at = "after \"" + typed + "\" + '" +
                             (key == '\b' ? "<" : std::string(1, key)) + "' in " +
                             std::string(NameOf(field));
      if (GetFocus() != edited) {
        ADD_FAILURE() << at << ": the focus is elsewhere";
        return false;
      }
      if (key == '\b') {
        PressKey(VK_BACK);
        if (!typed.empty()) typed.pop_back();
      } else {
        TypeCharacter(static_cast<wchar_t>(key));
        typed += key;
      }
      if (!PumpUntil([&] { return TextOf(edited) == win32_window::Wide(typed); })) {
        ADD_FAILURE() << at << ": the field holds '" << Narrow(TextOf(edited)) << "'";
        return false;
      }
      expected.edit(field, typed);
      expectFields(expected, at);
      SendMessageW(edited, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
      EXPECT_TRUE(start == typed.size() && end == typed.size()) << at << ": the caret moved";
      if (::testing::Test::HasFailure()) return false;
    }
    return true;
  }

  void tabTo(HWND field, unsigned modifiers = kNone) {
    PressKey(VK_TAB, modifiers);
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == field; }));
  }

  // Types `keys` into the focused `field` one key at a time (L'\b' is
  // Backspace), checking after each that the field holds exactly what was
  // typed so far with the caret at its end, and that a key that left it red
  // left `otherField` as it was. Returns the other field's text after each
  // key; empty when a check failed.
  std::vector<std::wstring> typeInto(HWND field, HWND otherField, const std::wstring& keys) {
    std::vector<std::wstring> others;
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    std::wstring typed = TextOf(field);
    // A first key replaces a text that is all selected.
    bool replacing = start == 0 && end == typed.size() && !typed.empty();
    for (const wchar_t key : keys) {
      if (GetFocus() != field) {
        ADD_FAILURE() << "the focus is not in the field";
        return {};
      }
      const std::wstring otherBefore = TextOf(otherField);
      const COLORREF otherColorBefore = TextColorOf(otherField);
      if (replacing) typed.clear();
      if (key == L'\b') {
        PressKey(VK_BACK);
        if (!replacing && !typed.empty()) typed.pop_back();
      } else {
        TypeCharacter(key);
        typed += key;
      }
      replacing = false;
      if (!PumpUntil([&] { return TextOf(field) == typed; })) {
        ADD_FAILURE() << "after '" << Narrow(typed) << "' the field holds '"
                      << Narrow(TextOf(field)) << "'";
        return {};
      }
      SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
      if (start != typed.size() || end != typed.size()) {
        ADD_FAILURE() << "the caret is not at the end of '" << Narrow(typed) << "'";
        return {};
      }
      if (TextColorOf(field) == kRed &&
          (TextOf(otherField) != otherBefore || TextColorOf(otherField) != otherColorBefore)) {
        ADD_FAILURE() << "a rejected '" << Narrow(typed) << "' changed the other field";
        return {};
      }
      others.push_back(TextOf(otherField));
    }
    return others;
  }

  std::unique_ptr<win32_window::TForm1> form_;
  std::unique_ptr<win32_window::TForm2> about_;
};

}  // namespace win32_test
