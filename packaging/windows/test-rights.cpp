// A tool of test-installer.sh: starts a command with a user's own rights, as
// Explorer starts what the user opens, and tells which rights a process has.
//
//   test-rights.exe run COMMAND_LINE...  runs it with this process's limited
//                                        (linked) token, waits, exits with its
//                                        exit code
//   test-rights.exe level EXE_PATH|self  prints "limited", "elevated" or
//                                        "default" (no UAC split): the elevation
//                                        type of the process that runs EXE_PATH
//                                        (the first found), or of this one
//
// Wine starts every process with the full token of an administrator; the
// linked token is the limited one a Windows user's programs run with. Exits
// with 125 when it cannot do what it was asked.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr int kToolFailed = 125;

int Fail(const char* what) {
  std::fprintf(stderr, "test-rights: %s failed (error %lu)\n", what, GetLastError());
  return kToolFailed;
}

// The command line after the first two words, as CreateProcess wants it.
std::wstring CommandAfterVerb() {
  const wchar_t* line = GetCommandLineW();
  for (int words = 0; words < 2; ++words) {
    bool quoted = false;
    while (*line == L' ' || *line == L'\t') ++line;
    for (; *line != L'\0' && (quoted || (*line != L' ' && *line != L'\t')); ++line) {
      if (*line == L'"') quoted = !quoted;
    }
  }
  while (*line == L' ' || *line == L'\t') ++line;
  return line;
}

int RunLimited() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return Fail("OpenProcessToken");
  TOKEN_LINKED_TOKEN linked{};
  DWORD size = 0;
  if (!GetTokenInformation(token, TokenLinkedToken, &linked, sizeof linked, &size))
    return Fail("GetTokenInformation(TokenLinkedToken)");
  CloseHandle(token);
  TOKEN_ELEVATION_TYPE type{};
  if (!GetTokenInformation(linked.LinkedToken, TokenElevationType, &type, sizeof type, &size) ||
      type != TokenElevationTypeLimited) {
    std::fprintf(stderr, "test-rights: the linked token is not a limited one\n");
    return kToolFailed;
  }
  std::wstring command = CommandAfterVerb();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessAsUserW(linked.LinkedToken, nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, nullptr, &startup, &process))
    return Fail("CreateProcessAsUserW");
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = kToolFailed;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

// The process that runs the image at path, or null.
HANDLE FindProcess(const wchar_t* path) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return nullptr;
  HANDLE found = nullptr;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
       more = Process32NextW(snapshot, &entry)) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
    if (!process) continue;
    wchar_t image[MAX_PATH * 2];
    DWORD length = MAX_PATH * 2;
    if (QueryFullProcessImageNameW(process, 0, image, &length) &&
        CompareStringOrdinal(image, -1, path, -1, TRUE) == CSTR_EQUAL) {
      found = process;
    } else {
      CloseHandle(process);
    }
  }
  CloseHandle(snapshot);
  return found;
}

int PrintLevel(const wchar_t* path) {
  HANDLE process = std::wcscmp(path, L"self") == 0 ? GetCurrentProcess() : FindProcess(path);
  if (!process) {
    std::fprintf(stderr, "test-rights: no process runs %ls\n", path);
    return kToolFailed;
  }
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return Fail("OpenProcessToken");
  TOKEN_ELEVATION_TYPE type{};
  DWORD size = 0;
  if (!GetTokenInformation(token, TokenElevationType, &type, sizeof type, &size))
    return Fail("GetTokenInformation(TokenElevationType)");
  CloseHandle(token);
  CloseHandle(process);
  std::puts(type == TokenElevationTypeLimited ? "limited"
            : type == TokenElevationTypeFull  ? "elevated"
                                              : "default");
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc >= 3 && std::wcscmp(argv[1], L"run") == 0) return RunLimited();
  if (argc == 3 && std::wcscmp(argv[1], L"level") == 0) return PrintLevel(argv[2]);
  std::fprintf(stderr, "usage: test-rights.exe run COMMAND_LINE... | level EXE_PATH|self\n");
  return kToolFailed;
}
