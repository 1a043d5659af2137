/*
 * Looks up a string by its id, converting it on each call.
 */
#include "platform/text_codec.h"
#include "resources/resources.h"

namespace tavrel {

std::string LoadStringResource(UINT id) {
  if (id == IDS_ABOUTBOX) return tavrel::GbkText("关于 Tavrel(&A)...");
  return std::string();
}

}  // namespace tavrel
