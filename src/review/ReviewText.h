#pragma once

#include <string>

namespace review {

// The review's lines that hold numbers, the numbers in Persian digits.
namespace ReviewText {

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

}  // namespace review
