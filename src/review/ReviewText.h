#pragma once

#include <string>

// What the review says to the player.
namespace ReviewText {

inline constexpr const char* kEntry = "مرور";
inline constexpr const char* kTitle = "مرور کلمه‌ها";
inline constexpr const char* kNothingDue =
    "امروز کلمه‌ای برای مرور نداری.";
inline constexpr const char* kAsk = "کلمه‌ی انگلیسی این معنی را بساز:";
inline constexpr const char* kListen =
    "گوش کن و کلمه‌ای را که می‌شنوی بساز:";
inline constexpr const char* kListenAgain = "دوباره بشنو";
inline constexpr const char* kOtherWord =
    "این هم کلمه است، ولی کلمه‌ی خواسته‌شده نیست. دوباره "
    "امتحان "
    "کن.";
inline constexpr const char* kGiveUp = "نمی‌دانم";
inline constexpr const char* kNext = "بعدی";
inline constexpr const char* kFirstTry = "آفرین! درست بود.";
inline constexpr const char* kSecondTry = "درست شد، با دو بار تلاش.";
inline constexpr const char* kMissed =
    "این بار نشد؛ این کلمه فردا دوباره می‌آید.";
inline constexpr const char* kTryAgain = "نه، یک بار دیگر امتحان کن.";
inline constexpr const char* kBack = "بازگشت";
inline constexpr const char* kDone = "مرور امروز تمام شد!";
inline constexpr const char* kReminderTitle = "وقت مرور کلمه‌هاست";

// "۵ کلمه برای مرور امروز"
std::string DueToday(int count);
// "کلمه‌ی ۳ از ۱۲"
std::string Position(int position, int size);
// "۸ کلمه از ۱۲ را در همان بار اول درست ساختی."
std::string Summary(int remembered, int size);
// "پیداشده: ۱۳ · آموخته: ۲"
std::string Progress(int found, int learned);
std::string Reminder(int count);
// "مرورهای ۳۰ روز گذشته"
std::string ChartCaption(int days);

}  // namespace ReviewText
