#pragma once

#include <array>
#include <string_view>

// The switches the game reads; each has a Bool default in the RemoteConfigDefaultValues asset.
namespace RemoteConfig::Keys {

// true: the settings page and the pause panel are built from their "A" templates.
inline constexpr std::string_view kReferralView = "referral_view";
// true: that tutorial's stage group runs its alternative stages (the group's remoteConfigKey).
inline constexpr std::string_view kTutorialLevel2 = "tutorial_level2_stages_b";
inline constexpr std::string_view kTutorialLevel4Part1 = "tutorial_level4_part1_stages_b";
inline constexpr std::string_view kTutorialLevel4Part2 = "tutorial_level4_part2_stages_b";
inline constexpr std::string_view kTutorialLevel6 = "tutorial_level6_stages_b";
// true: a dictionary word that fills no row is refused like any other, not kept as a bonus.
// Off by default, so a first start, before any default is registered, has bonus words.
inline constexpr std::string_view kBonusWordsOff = "bonus_words_off";

inline constexpr std::array kAll = {kReferralView,        kTutorialLevel2, kTutorialLevel4Part1,
                                    kTutorialLevel4Part2, kTutorialLevel6, kBonusWordsOff};

}  // namespace RemoteConfig::Keys
