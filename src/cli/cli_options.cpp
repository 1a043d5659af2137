#include "cli/cli_options.h"

#include <charconv>
#include <string_view>

namespace tavrel {

namespace {

constexpr std::string_view kDirPrefix = "--dir=";
constexpr std::string_view kTitlePrefix = "--title=";
constexpr std::string_view kDepthPrefix = "--depth=";
constexpr int kMaxDepth = 1'000'000;
constexpr std::string_view kMaxFilesPrefix = "--max-files=";

bool TakeMaxFiles(std::string_view text, CliOptions& options, std::string& error) {
  size_t files = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), files);
  if (problem != std::errc() || end != text.data() + text.size() || files < 1) {
    error = "--max-files needs a whole number of files, 1 or more";
    return false;
  }
  options.maxFiles = files;
  return true;
}

// A whole number of levels, 1 or more.
bool TakeDepth(std::string_view text, CliOptions& options, std::string& error) {
  int depth = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), depth);
  if (problem != std::errc() || end != text.data() + text.size() || depth < 1 || depth > kMaxDepth) {
    error = "--depth needs a whole number of levels, 1 or more (1: who gives the item directly)";
    return false;
  }
  options.depth = depth;
  return true;
}

bool IsOptionWord(std::string_view word) { return word.starts_with("--") || word == "-h"; }

// Takes one option word (and the folder after "--dir"); false with `error` set when it is unknown.
bool TakeOption(const std::vector<std::string>& args, size_t& index, CliOptions& options, std::string& error) {
  const std::string& word = args[index];
  if (word == "--json") {
    options.json = true;
  } else if (word == "--explain") {
    options.explain = true;
  } else if (word == "--markdown") {
    options.markdown = true;
  } else if (word == "--force") {
    options.force = true;
  } else if (word == "--title") {
    if (index + 1 >= args.size()) {
      error = "--title needs a text";
      return false;
    }
    options.title = args[++index];
  } else if (word.starts_with(kTitlePrefix)) {
    options.title = word.substr(kTitlePrefix.size());
  } else if (word == "--max-files") {
    if (index + 1 >= args.size()) {
      error = "--max-files needs a number of files";
      return false;
    }
    return TakeMaxFiles(args[++index], options, error);
  } else if (word.starts_with(kMaxFilesPrefix)) {
    return TakeMaxFiles(std::string_view(word).substr(kMaxFilesPrefix.size()), options, error);
  } else if (word == "--no-drop-pages") {
    options.noDropPages = true;
  } else if (word == "--depth") {
    if (index + 1 >= args.size()) {
      error = "--depth needs a number of levels";
      return false;
    }
    return TakeDepth(args[++index], options, error);
  } else if (word.starts_with(kDepthPrefix)) {
    return TakeDepth(std::string_view(word).substr(kDepthPrefix.size()), options, error);
  } else if (word == "--help" || word == "-h") {
    options.help = true;
  } else if (word == "--dir") {
    if (index + 1 >= args.size()) {
      error = "--dir needs a folder";
      return false;
    }
    options.dir = args[++index];
  } else if (word.starts_with(kDirPrefix)) {
    options.dir = word.substr(kDirPrefix.size());
  } else {
    error = "unknown option " + word;
    return false;
  }
  return true;
}

void TakeWord(const std::string& word, CliOptions& options) {
  if (options.command.empty()) {
    options.command = word;
  } else {
    options.arguments.push_back(word);
  }
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  bool optionsEnded = false;
  for (size_t index = 0; index < args.size(); ++index) {
    const std::string& word = args[index];
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && IsOptionWord(word)) {
      if (!TakeOption(args, index, parsed.options, parsed.error)) return parsed;
    } else {
      TakeWord(word, parsed.options);
    }
  }
  if (parsed.options.dir && parsed.options.dir->empty()) parsed.error = "--dir needs a folder";
  return parsed;
}

}  // namespace tavrel
