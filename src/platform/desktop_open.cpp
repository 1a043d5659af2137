/*
 * Forwards each open request to the one installed opener, held as a pointer that is never deleted
 * here.
 */
#include "platform/desktop_open.h"

namespace tavrel {

namespace {
DesktopOpener* g_opener = nullptr;
}  // namespace

void SetDesktopOpener(DesktopOpener* opener) { g_opener = opener; }

bool OpenWithDesktop(const std::filesystem::path& path) { return g_opener != nullptr && g_opener->Open(path); }

}  // namespace tavrel
