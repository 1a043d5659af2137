/*
 * Turns a chance into the texts and counts shown for it: a percentage, a "1 in N" figure and the
 * number of tries needed to reach a target. ChanceText joins the first two, and ChanceOneInText
 * falls back to scientific notation where ChanceOneIn gives no number. The functions share no
 * mutable state, so they can be called in any order.
 */
#include "views/chance_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/text_codec.h"

namespace tavrel {

const TriesTarget kTriesTargets[3] = {{"50", 0.5}, {"90", 0.9}, {"99", 0.99}};

namespace {

// Above this bound a double can no longer hold every whole number, so a count beyond it would not
// be exact.
constexpr double kLargestExact = 9007199254740992.0;  // 2^53

std::string Format(const char* format, int decimals, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, decimals, value);
  return text;
}

}  // namespace

std::string ChancePercentText(double chance) {
  // The negated comparison sends NaN here too.
  if (!(chance > 0)) return "0%";
  if (chance >= 1) return "100%";
  if (chance < 1e-5) return "<0.001%";
  if (chance > 0.999) return ">99.9%";
  const double percent = chance * 100;
  // The exponent after rounding to three digits (9.996 rounds to 10.0), as %e finds it.
  const std::string scientific = Format("%.*e", 2, percent);
  // The exponent sets the decimals that leave three digits: 12.5 gives "1.25e+01", so one decimal
  // and "12.5%"; 0.05 gives "5.00e-02", so four decimals and "0.0500%".
  const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
  return Format("%.*f", exponent >= 2 ? 0 : 2 - exponent, percent) + "%";
}

std::optional<uint64_t> ChanceOneIn(double chance) {
  if (!(chance > 0)) return std::nullopt;
  const double n = std::round(1 / std::min(chance, 1.0));
  // An infinite quotient, from an extremely small chance, fails this test as well, before the cast
  // could overflow.
  if (!(n <= kLargestExact)) return std::nullopt;
  return static_cast<uint64_t>(n);
}

std::string ChanceOneInText(double chance) {
  if (!(chance > 0) || chance >= 1) return {};
  const std::optional<uint64_t> n = ChanceOneIn(chance);
  const std::string number = n ? std::to_string(*n) : Format("%.*e", 2, 1 / chance);
  return GbkText("约 1/") + number;
}

std::string ChanceText(double chance) {
  const std::string oneIn = ChanceOneInText(chance);
  return oneIn.empty() ? ChancePercentText(chance) : ChancePercentText(chance) + "  " + oneIn;
}

std::optional<uint64_t> TriesFor(double chance, double target) {
  if (!(chance > 0)) return std::nullopt;
  if (chance >= 1) return 1;
  // (1 - chance)^n <= 1 - target, with a hair of slack so that an exact boundary (0.1^2 = 0.01)
  // counts as reached.
  const double perTry = std::log1p(-chance);
  const double goal = std::log(1 - target) + 1e-12;
  // Both logarithms are negative, so the quotient is positive: chance 0.5 and target 0.9 give
  // 2.303 / 0.693 = 3.32, hence 4 tries.
  const double estimate = std::ceil(goal / perTry);
  if (!(estimate <= kLargestExact)) return std::nullopt;
  auto reached = [&](double n) { return n * perTry <= goal; };
  // Division can round across a whole number, so the loops step to the smallest n that passes the
  // same test.
  double n = std::max(estimate, 1.0);
  while (n > 1 && reached(n - 1)) --n;
  while (!reached(n)) ++n;
  return static_cast<uint64_t>(n);
}

}  // namespace tavrel
