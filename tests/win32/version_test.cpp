// The version resource that involute.exe carries (win32/resources.rc.in,
// linked into this test as into the program), read as Explorer's file
// properties read it: in Russian throughout, the publisher the installer
// names, the copyright line of LICENSE.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The value `name` of the Russian string table of this executable's version
// resource, or "(none)".
std::wstring VersionString(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  if (GetModuleFileNameW(nullptr, path, MAX_PATH) == 0) return L"(none)";
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  if (size == 0) return L"(none)";
  std::vector<unsigned char> data(size);
  if (!GetFileVersionInfoW(path, 0, size, data.data())) return L"(none)";
  const std::wstring key = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), key.c_str(), &value, &length) || !value) return L"(none)";
  return static_cast<const wchar_t*>(value);
}

TEST(VersionTest, TheFilePropertiesAreRussianWithPublisherAndCopyright) {
  const struct {
    const wchar_t* name;
    const wchar_t* value;
  } cases[] = {
      // "Инволюта: функция инволюты и обратная к ней"
      {.name = L"FileDescription",
       .value =
           L"\u0418\u043d\u0432\u043e\u043b\u044e\u0442\u0430: \u0444\u0443\u043d\u043a\u0446\u0438"
           L"\u044f \u0438\u043d\u0432\u043e\u043b\u044e\u0442\u044b \u0438 "
           L"\u043e\u0431\u0440\u0430"
           L"\u0442\u043d\u0430\u044f \u043a \u043d\u0435\u0439"},
      // "Участники проекта «Инволюта»", the installer's Publisher too
      {.name = L"CompanyName",
       .value =
           L"\u0423\u0447\u0430\u0441\u0442\u043d\u0438\u043a\u0438 \u043f\u0440\u043e\u0435\u043a"
           L"\u0442\u0430 \u00ab\u0418\u043d\u0432\u043e\u043b\u044e\u0442\u0430\u00bb"},
      // LICENSE's holder and year
      {.name = L"LegalCopyright", .value = L"\u00a9 2026 the Involute calculator authors"},
      {.name = L"ProductName", .value = L"\u0418\u043d\u0432\u043e\u043b\u044e\u0442\u0430"},
      {.name = L"OriginalFilename", .value = L"involute.exe"},
  };
  for (const auto& c : cases) {
    const std::wstring value = VersionString(c.name);
    EXPECT_EQ(value, c.value) << "the value " << std::string(c.name, c.name + wcslen(c.name));
  }
}

}  // namespace
