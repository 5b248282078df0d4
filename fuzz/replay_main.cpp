// A main for a fuzz target outside libFuzzer: feeds the target every file
// named on the command line, and every file of every directory named there
// (in name order), once each, as libFuzzer does when it runs a corpus. A
// failed check aborts the process, so the test fails with the input's name
// printed just before it; an unreadable path or an empty corpus fails too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The files `path` names: itself, or a directory's regular files. False when
// it names neither.
bool Collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& files) {
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) {
    files.push_back(path);
    return true;
  }
  if (!std::filesystem::is_directory(path, error)) return false;
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(path, error))
    if (entry.is_regular_file(error)) found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  files.insert(files.end(), found.begin(), found.end());
  return !error;
}

// `path` as UTF-8 bytes for a message: a path's native string is wchar_t on
// Windows, which %s cannot print, and its narrow string() there goes through
// the ANSI code page, which may not hold every character of the name.
std::string Printable(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return {utf8.begin(), utf8.end()};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    if (!Collect(argv[i], files)) {
      std::fprintf(stderr, "replay: cannot read %s\n", argv[i]);
      return 1;
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "replay: no input (give corpus files or directories)\n");
    return 1;
  }
  LLVMFuzzerInitialize(&argc, &argv);
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    if (!in || in.bad()) {
      std::fprintf(stderr, "replay: cannot read %s\n", Printable(file).c_str());
      return 1;
    }
    std::fprintf(stderr, "replay: %s\n", Printable(file).c_str());
    std::fflush(stderr);
    // A copy of exactly the input's size, as libFuzzer passes it, so that
    // the sanitizers see any read past its end.
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
  std::printf("replay: %zu inputs, no failure\n", files.size());
  return 0;
}
