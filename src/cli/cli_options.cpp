/*
 * Turns the argument words into CliOptions, stopping at the first error. ParseCommandLine walks
 * the words with an index that TakeOption moves on when an option's value is the next word; the
 * same value can also follow an equals sign. The number and rule helpers check a value and store
 * it only if it is good. Whether an option suits the command is not decided here: RunCommandLine
 * asks RefusedOption and WrongArguments afterwards.
 */
#include "cli/cli_options.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace tavrel {

namespace {

// The prefixes include the equals sign, so cutting off the prefix's length leaves the bare value:
// "--dir=data" gives "data".
constexpr std::string_view kDirPrefix = "--dir=";
constexpr std::string_view kTitlePrefix = "--title=";
constexpr std::string_view kDepthPrefix = "--depth=";
constexpr int kMaxDepth = 1'000'000;
constexpr std::string_view kDropRulePrefix = "--drop-rule=";
constexpr std::string_view kUsesPrefix = "--uses=";
constexpr std::string_view kSeedPrefix = "--seed=";
// The message in TakeUses spells this limit out, so the two must change together.
constexpr uint64_t kMaxUses = 1'000'000'000;

bool TakeDropRule(std::string_view text, CliOptions& options, std::string& error) {
  DropRuleParse parse = ParseDropRule(text);
  if (!parse.rule) {
    // The parser's own reason is passed on, with the option's name put before it.
    error = "--drop-rule: " + parse.error;
    return false;
  }
  options.dropRule = parse.rule;
  return true;
}

// A whole number in digits alone, from `low` to `high`.
bool TakeCount(std::string_view text, uint64_t low, uint64_t high, std::optional<uint64_t>& into) {
  uint64_t value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars takes no minus for an unsigned type, "10x" leaves `end` short, and
  // 18446744073709551616 overflows into `problem`, so even a `high` of UINT64_MAX holds. The empty
  // test must come before `text[0]` is read. `into` keeps its old value on failure.
  if (problem != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '+' || value < low ||
      value > high) {
    return false;
  }
  into = value;
  return true;
}

bool TakeUses(std::string_view text, CliOptions& options, std::string& error) {
  if (TakeCount(text, 1, kMaxUses, options.uses)) return true;
  error = "--uses needs a whole number of uses from 1 to 1000000000";
  return false;
}

bool TakeSeed(std::string_view text, CliOptions& options, std::string& error) {
  // 0 is a valid seed, and `options.seed` being optional keeps it apart from no seed given.
  if (TakeCount(text, 0, UINT64_MAX, options.seed)) return true;
  error = "--seed needs a whole number from 0 to 18446744073709551615";
  return false;
}

// The value after an option word: the next word, or `missing` as the error.
bool NextValue(const std::vector<std::string>& args, size_t& index, const char* missing, std::string& value,
               std::string& error) {
  if (index + 1 >= args.size()) {
    error = missing;
    return false;
  }
  // Leaves `index` on the value, so the loop's own step moves past it. The next word is taken
  // whatever it looks like: "--uses --json" hands "--json" to TakeUses, which refuses it.
  value = args[++index];
  return true;
}

constexpr std::string_view kMaxFilesPrefix = "--max-files=";

bool TakeMaxFiles(std::string_view text, CliOptions& options, std::string& error) {
  size_t files = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), files);
  // The unsigned type already rules out a minus, so the last test is there for 0.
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
  // The type is signed, so "-3" parses and is refused by the lower bound; 1000001 is refused by
  // kMaxDepth.
  if (problem != std::errc() || end != text.data() + text.size() || depth < 1 || depth > kMaxDepth) {
    error = "--depth needs a whole number of levels, 1 or more (1: who gives the item directly)";
    return false;
  }
  options.depth = depth;
  return true;
}

// A single dash does not make an option, apart from -h, so the negative ID in `drop -2` reaches
// the command as an argument.
bool IsOptionWord(std::string_view word) { return word.starts_with("--") || word == "-h"; }

// Takes one option word (and the folder after "--dir"); false with `error` set when it is unknown.
bool TakeOption(const std::vector<std::string>& args, size_t& index, CliOptions& options, std::string& error) {
  // Refers into `args`, which does not change, so `word` stays the option's own word after `index`
  // moves on to the value.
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
    // "--title=" stores an empty title, which is not the same as leaving the option out.
    options.title = word.substr(kTitlePrefix.size());
  } else if (word == "--max-files") {
    if (index + 1 >= args.size()) {
      error = "--max-files needs a number of files";
      return false;
    }
    return TakeMaxFiles(args[++index], options, error);
  } else if (word.starts_with(kMaxFilesPrefix)) {
    return TakeMaxFiles(std::string_view(word).substr(kMaxFilesPrefix.size()), options, error);
  } else if (word == "--since") {
    if (index + 1 >= args.size()) {
      error = "--since needs a folder";
      return false;
    }
    options.since = args[++index];
  } else if (word.starts_with("--since=")) {
    options.since = word.substr(std::string_view("--since=").size());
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
  } else if (word == "--drop-rule") {
    std::string value;
    // The order matters: the rule is parsed only if NextValue found a word, so a missing value
    // keeps its own error.
    return NextValue(args, index, "--drop-rule needs a rule: independent/N, one/N or weighted", value, error) &&
           TakeDropRule(value, options, error);
  } else if (word.starts_with(kDropRulePrefix)) {
    return TakeDropRule(std::string_view(word).substr(kDropRulePrefix.size()), options, error);
  } else if (word == "--bag") {
    options.bag = true;
  } else if (word == "--uses") {
    std::string value;
    return NextValue(args, index, "--uses needs a number of uses", value, error) && TakeUses(value, options, error);
  } else if (word.starts_with(kUsesPrefix)) {
    return TakeUses(std::string_view(word).substr(kUsesPrefix.size()), options, error);
  } else if (word == "--seed") {
    std::string value;
    return NextValue(args, index, "--seed needs a number", value, error) && TakeSeed(value, options, error);
  } else if (word.starts_with(kSeedPrefix)) {
    return TakeSeed(std::string_view(word).substr(kSeedPrefix.size()), options, error);
  } else if (word == "--help" || word == "-h") {
    options.help = true;
  } else if (word == "--version") {
    options.version = true;
  } else if (word == "--dir") {
    if (index + 1 >= args.size()) {
      error = "--dir needs a folder";
      return false;
    }
    // A repeated option overwrites the earlier value, so the last folder given counts.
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
  // The first plain word is the command wherever it stands, so options may come before or after
  // it.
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
    // The first "--" is dropped and ends the options. Later words are plain even if they start
    // with dashes, so `item -- --x` looks up the name "--x"; a second "--" is an argument too.
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && IsOptionWord(word)) {
      // RunCommandLine looks at the error before the help flag, so "--help" followed by an unknown
      // option is still a usage error.
      if (!TakeOption(args, index, parsed.options, parsed.error)) return parsed;
    } else {
      TakeWord(word, parsed.options);
    }
  }
  // Tested after the loop, so it catches both "--dir=" and an empty next word, and judges just the
  // last folder: "--dir= --dir data" passes.
  if (parsed.options.dir && parsed.options.dir->empty()) parsed.error = "--dir needs a folder";
  return parsed;
}

}  // namespace tavrel
