#pragma once
// A chance as players read it: a percentage, "about 1 in N", and how many tries make it likely.
// One set of functions for the window, the site and tavrel-cli.
#include <cstdint>
#include <optional>
#include <string>

namespace tavrel {

// Three significant digits (`0.0500%`, `12.5%`, `50.0%`); `100%` only for a chance of 1 and `0%`
// only for 0; below 0.001% `<0.001%`, above 99.9% but below 1 `>99.9%`. ASCII.
std::string ChancePercentText(double chance);

// 1 / chance rounded to the nearest whole number; nullopt for a chance of 0 (or one so small that
// the number is beyond 2^53).
std::optional<uint64_t> ChanceOneIn(double chance);

// `约 1/N` (GBK) for 0 < chance < 1; empty otherwise.
std::string ChanceOneInText(double chance);

// The percentage and, below 1, `约 1/N`, two blanks apart (GBK): `0.500%  约 1/200`.
std::string ChanceText(double chance);

// The fewest tries n with 1 - (1 - chance)^n >= target (0 < target < 1); nullopt for a chance of 0
// (or a number beyond 2^53).
std::optional<uint64_t> TriesFor(double chance, double target);

// The three targets the views show (50, 90 and 99 %), as their JSON keys name them.
struct TriesTarget {
  const char* key;  // "50"
  double target;    // 0.5
};
extern const TriesTarget kTriesTargets[3];

}  // namespace tavrel
