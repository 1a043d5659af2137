#pragma once
// The pieces every page of the web site is made of: escaped text, links, the head and the foot.
// Texts UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

// `utf8` with &, <, >, " and ' written as references: safe as text and inside a quoted attribute.
void AppendEscaped(std::string& html, std::string_view utf8);

// One page being written. `root` is the way from the page's folder to the site's: "" for the
// index (which holds the search), "../" for a record's page (whose header leads to the index). The pages leave out the
// tags HTML lets a page leave out (<head>, </body>, </li>,
// </dd> ...): a site of tens of thousands of pages is much smaller for it.
class HtmlPage {
 public:
  // `descriptionUtf8`: the page's summary for search engines; empty for none.
  HtmlPage(std::string root, std::string_view titleUtf8, std::string_view descriptionUtf8, std::string_view siteUtf8);

  void Text(std::string_view utf8) { AppendEscaped(html_, utf8); }
  void Raw(std::string_view markup) { html_ += markup; }
  void Number(long long n) { html_ += std::to_string(n); }
  // <a href="ROOT+path">text</a>, the path (relative to the site) encoded for the URL.
  void Link(std::string_view sitePath, std::string_view textUtf8);
  // The same to a place in that page: "#" and `fragment` (ASCII letters, digits and '-') after it.
  void Link(std::string_view sitePath, std::string_view fragment, std::string_view textUtf8);
  // A link when there is a page, else the text in a span marked as having no page (`missingTitle`
  // says why when the pointer rests on it).
  void LinkOrText(const std::optional<std::string>& sitePath, std::string_view textUtf8,
                  std::string_view missingTitleUtf8);
  // A heading of the second level.
  void Heading(std::string_view textUtf8);
  // A paragraph saying there is nothing to show.
  void None(std::string_view textUtf8);

  // Closes the page and hands over its text.
  std::string Finish();

 private:
  std::string root_;
  std::string html_;
};

}  // namespace tavrel
