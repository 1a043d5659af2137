#include "platform/desktop_open.h"

namespace tavrel {

namespace {
DesktopOpener* g_opener = nullptr;
std::vector<std::filesystem::path> g_opened;
}  // namespace

void SetDesktopOpener(DesktopOpener* opener) { g_opener = opener; }

bool OpenWithDesktop(const std::filesystem::path& path) {
  g_opened.push_back(path);
  return g_opener != nullptr && g_opener->Open(path);
}

const std::vector<std::filesystem::path>& RecordedDesktopOpens() { return g_opened; }
void ClearRecordedDesktopOpens() { g_opened.clear(); }

}  // namespace tavrel
