#include "views/text_replace.h"

std::string FillPlaceholder(std::string_view pattern, std::string_view value) {
  std::string text(pattern);
  ReplaceFirst(text, "%s", value);
  return text;
}

bool ReplaceFirst(std::string& text, std::string_view token, std::string_view replacement) {
  const size_t at = text.find(token);
  if (at == std::string::npos) return false;
  text.replace(at, token.size(), replacement);
  return true;
}
