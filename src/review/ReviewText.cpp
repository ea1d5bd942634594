#include "review/ReviewText.h"

#include "events/Texts.h"
#include "shell/PersianNumbers.h"

namespace ReviewText {

using Persian::Number;

std::string DueToday(int count) {
  return Texts::Fill(Texts::Key::ReviewDueToday, {Number(count)});
}

std::string Position(int position, int size) {
  return Texts::Fill(Texts::Key::ReviewPosition, {Number(position), Number(size)});
}

std::string Summary(int remembered, int size) {
  return Texts::Fill(Texts::Key::ReviewSummary, {Number(remembered), Number(size)});
}

std::string Progress(int found, int learned) {
  return Texts::Fill(Texts::Key::ReviewProgress, {Number(found), Number(learned)});
}

std::string Reminder(int count) {
  return Texts::Fill(Texts::Key::ReviewReminder, {Number(count)});
}

std::string ChartCaption(int days) {
  return Texts::Fill(Texts::Key::ReviewChartCaption, {Number(days)});
}

}  // namespace ReviewText
