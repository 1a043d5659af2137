#include "publish/site_html.h"

#include "publish/site_paths.h"

namespace tavrel {

void AppendEscaped(std::string& html, std::string_view utf8) {
  size_t plain = 0;  // where the run of characters that need no reference began
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    const char* reference = nullptr;
    switch (c) {
      case '&': reference = "&amp;"; break;
      case '<': reference = "&lt;"; break;
      case '>': reference = "&gt;"; break;
      case '"': reference = "&quot;"; break;
      case '\'': reference = "&#39;"; break;
      default:
        // Control characters other than tab and line ends have no place in HTML text.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') reference = "\xEF\xBF\xBD";
    }
    if (reference == nullptr) continue;
    html.append(utf8, plain, i - plain);
    html += reference;
    plain = i + 1;
  }
  html.append(utf8, plain, utf8.size() - plain);
}

HtmlPage::HtmlPage(std::string root, std::string_view titleUtf8, std::string_view descriptionUtf8,
                   std::string_view siteUtf8)
    : root_(std::move(root)) {
  html_.reserve(4096);
  // <head>, </head>, </body> and </html> go without saying.
  html_ += "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<meta charset=\"utf-8\">\n";
  html_ += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  Text(titleUtf8);
  if (!siteUtf8.empty() && titleUtf8 != siteUtf8) {
    html_ += " - ";
    Text(siteUtf8);
  }
  html_ += "</title>\n";
  if (!descriptionUtf8.empty()) {
    html_ += "<meta name=\"description\" content=\"";
    Text(descriptionUtf8);
    html_ += "\">\n";
  }
  html_ += "<link rel=\"icon\" href=\"" + root_ + "favicon.ico\">\n";
  html_ += "<link rel=\"stylesheet\" href=\"" + root_ + "site.css\">\n";
  // Every page searches: the script loads the search's shards only when the box is used. The
  // index holds the box and the place of the answers; a record's page gets them from the script
  // (tens of thousands of pages are smaller for it, and without scripts there is no search to
  // show: the index says so).
  const bool index = root_.empty();
  html_ += "<script src=\"" + root_ + "site.js\" defer></script>\n";
  if (index) html_ += "<noscript><style>#finder { display: none; }</style></noscript>\n";
  html_ += "<body>\n<header><a href=\"" + root_ + "index.html\">";
  Text(siteUtf8);
  html_ += "</a>\n";
  if (index) {
    html_ +=
        "<form id=\"finder\" action=\"index.html\" role=\"search\"><label for=\"find\" "
        "class=\"hidden-label\">搜索名称</label><input id=\"find\" name=\"q\" type=\"search\" "
        "autocomplete=\"off\" placeholder=\"汉字或拼音\"></form>\n";
  }
  html_ += "</header>\n";
  if (index)
    html_ += "<div id=\"answers\"><p id=\"find-status\" aria-live=\"polite\"></p><ul id=\"results\"></ul></div>\n";
  html_ += "<main>\n";
}
void HtmlPage::Link(std::string_view sitePath, std::string_view textUtf8) {
  html_ += "<a href=\"";
  html_ += root_;
  html_ += UrlPath(sitePath);
  html_ += "\">";
  Text(textUtf8);
  html_ += "</a>";
}

void HtmlPage::Link(std::string_view sitePath, std::string_view fragment, std::string_view textUtf8) {
  html_ += "<a href=\"";
  html_ += root_;
  html_ += UrlPath(sitePath);
  html_ += '#';
  html_ += fragment;
  html_ += "\">";
  Text(textUtf8);
  html_ += "</a>";
}

void HtmlPage::LinkOrText(const std::optional<std::string>& sitePath, std::string_view textUtf8,
                          std::string_view missingTitleUtf8) {
  if (sitePath) {
    Link(*sitePath, textUtf8);
    return;
  }
  html_ += "<span class=\"missing\" title=\"";
  Text(missingTitleUtf8);
  html_ += "\">";
  Text(textUtf8);
  html_ += "</span>";
}

void HtmlPage::Heading(std::string_view textUtf8) {
  html_ += "<h2>";
  Text(textUtf8);
  html_ += "</h2>\n";
}

void HtmlPage::None(std::string_view textUtf8) {
  html_ += "<p class=\"none\">";
  Text(textUtf8);
  html_ += "</p>\n";
}

std::string HtmlPage::Finish() {
  html_ += "</main>\n";
  return std::move(html_);
}

}  // namespace tavrel
