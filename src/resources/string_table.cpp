#include "platform/text_codec.h"
#include "resources/resources.h"

std::string LoadStringResource(UINT id) {
  if (id == IDS_ABOUTBOX) return tavrel::GbkText("关于 Tavrel(&A)...");
  return std::string();
}
