#pragma once
// The game's own value tokens that the generator writes into characters and items.

namespace sample::tokens {

inline constexpr const char* kSkillAttributes[] = {
    "skillAttr_SLASH", "skillAttr_STING", "skillAttr_WATER", "skillAttr_GOD",
    "skillAttr_BREAK", "skillAttr_FIRE",  "skillAttr_ARROW", "skillAttr_EVIL",
};

inline constexpr const char* kEffects[] = {
    "effFun_POISON", "effFun_STUN", "effFun_WEAKEN", "effFun_SLOW", "effFun_NO_MAGIC", "effFun_NO_SPEC",
};

inline constexpr const char* kJobs[] = {
    "jobWARLORD", "jobLEADER", "jobADVISOR", "jobWIZARD", "jobENGINEER", "jobASSASSIN",
};

inline constexpr const char* kSexes[] = {"sexMALE", "sexFEMALE"};

}  // namespace sample::tokens
