#include "review/ReviewText.h"

#include "shell/PersianNumbers.h"

namespace ReviewText {

using Persian::Number;

std::string DueToday(int count) {
  return Number(count) + " کلمه برای مرور امروز";
}

std::string Position(int position, int size) {
  return "کلمه‌ی " + Number(position) + " از " + Number(size);
}

std::string Summary(int remembered, int size) {
  return Number(remembered) + " کلمه از " + Number(size) + " را همان بار اول درست ساختی.";
}

std::string Progress(int found, int learned) {
  return "پیداشده: " + Number(found) + "   آموخته: " + Number(learned);
}

std::string Reminder(int count) {
  return Number(count) +
         " کلمه منتظر مرورند. ببین هنوز یادت مانده‌اند؟";
}

std::string ChartCaption(int days) {
  return "مرورهای " + Number(days) + " روز گذشته";
}

}  // namespace ReviewText
