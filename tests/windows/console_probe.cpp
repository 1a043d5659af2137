// console_probe OUT CODEPAGE COMMAND-LINE: what a person at a Windows console sees of a program.
// Opens a console of its own, sets its output code page to CODEPAGE (936: a Chinese Windows'),
// runs COMMAND-LINE in it with the console as its standard streams, then writes to OUT (UTF-8)
// the console's text, line by line without the blanks that fill each line, and after it the
// lines "exit: N" (the program's exit status) and "code page: N" (the console's output code page
// after the program ended). Built for Windows by scripts/test-windows.sh and run under wine.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
  return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fputs("usage: console_probe OUT CODEPAGE COMMAND-LINE\n", stderr);
    return 2;
  }
  FreeConsole();
  if (!AllocConsole()) {
    std::fputs("console_probe: no console\n", stderr);
    return 2;
  }
  const UINT codePage = static_cast<UINT>(std::wcstoul(argv[2], nullptr, 10));
  SetConsoleOutputCP(codePage);
  HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  const SHORT width = 200, height = 2000;
  SetConsoleScreenBufferSize(screen, COORD{width, height});

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  SetHandleInformation(screen, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  SetHandleInformation(input, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  startup.hStdInput = input;
  startup.hStdOutput = screen;
  startup.hStdError = screen;
  PROCESS_INFORMATION process{};
  std::wstring commandLine = argv[3];
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "console_probe: cannot start the program (error %lu)\n", GetLastError());
    return 2;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);

  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(screen, &info);
  std::string text;
  const SHORT last =
      info.dwCursorPosition.X > 0 ? info.dwCursorPosition.Y : static_cast<SHORT>(info.dwCursorPosition.Y - 1);
  for (SHORT row = 0; row <= last; ++row) {
    std::vector<wchar_t> cells(static_cast<size_t>(info.dwSize.X));
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, cells.data(), static_cast<DWORD>(cells.size()), COORD{0, row}, &read);
    std::wstring line(cells.data(), read);
    while (!line.empty() && line.back() == L' ') line.pop_back();
    text += Utf8(line) + "\n";
  }
  text += "exit: " + std::to_string(status) + "\ncode page: " + std::to_string(GetConsoleOutputCP()) + "\n";
  FILE* out = _wfopen(argv[1], L"wb");
  if (out == nullptr) return 2;
  std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
  return 0;
}
