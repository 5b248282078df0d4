// The separators reload when the system announces a change of the regional
// settings: the user's setting changed with SetLocaleInfoW and the change
// broadcast, as the control panel does. Texts shown stay; the next result
// uses the new separators. Changes the user's regional setting, which every
// process of the wine prefix shares: runs alone (RESOURCE_LOCK).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/win32/form1_fixture.h"
#include "tests/win32/window_test.h"

namespace {

using namespace win32_test;

std::wstring UserSetting(LCTYPE type) {
  wchar_t value[16] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, value, 16);
  return value;
}

// Sets the user's decimal and thousands separators and announces it.
void SetSeparators(const std::wstring& decimal, const std::wstring& thousands, bool byTaskbar) {
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal.c_str()));
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands.c_str()));
  DWORD_PTR result = 0;
  if (byTaskbar) {
    // Explorer's announcement of a re-created taskbar reloads them too.
    SendMessageTimeoutW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0,
                        SMTO_ABORTIFHUNG, 5000, &result);
  } else {
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, &result);
  }
  Pump();
}

class SettingsTest : public MainWindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    savedDecimal_ = UserSetting(LOCALE_SDECIMAL);
    savedThousands_ = UserSetting(LOCALE_STHOUSAND);
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, savedDecimal_.c_str());
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, savedThousands_.c_str());
    MainWindowTest::TearDown();
  }
  std::wstring savedDecimal_, savedThousands_;
};

TEST_P(SettingsTest, NextResultUsesTheNewSeparators) {
  using fields::testing::Edited;
  const bool byTaskbar = GetParam();
  const fields::testing::SeparatorsCase& row = fields::testing::kSeparatorsCase;
  tabTo(form_->Alfa);
  fields::testing::ExpectedFields expected(row.name, form_->separators());
  ASSERT_TRUE(typeChecked(Edited::Alfa, row.beforeChange, expected));

  SetSeparators(L",", L"\u00A0", byTaskbar);
  EXPECT_EQ(form_->separators().decimal, U',');
  EXPECT_EQ(form_->separators().thousands, U'\u00A0');
  expectFields(expected, "after the change");  // shown texts stay
  expected.setSeparators(form_->separators());
  ASSERT_TRUE(typeChecked(Edited::Alfa, row.afterChange, expected));
  EXPECT_NE(TextOf(form_->inv).find(L'\u00A0'), std::wstring::npos);  // a thousands group

  // Back to "." and ",": the next results show them again.
  SetSeparators(L".", L",", byTaskbar);
  EXPECT_EQ(form_->separators(), (computation::Separators{U'.', U','}));
  expected.setSeparators(form_->separators());
  ASSERT_TRUE(typeChecked(Edited::Alfa, row.afterReturn, expected));
}

INSTANTIATE_TEST_SUITE_P(Announcements, SettingsTest, ::testing::Values(false, true),
                         [](const auto& info) {
                           return info.param ? "TaskbarCreated" : "WM_SETTINGCHANGE";
                         });

}  // namespace
