/*
 * Builds the review's sentences by turning each number into Persian digits and passing the
 * results, in parameter order, to the text filler.
 */
#include "review/ReviewText.h"

#include "events/Texts.h"
#include "shell/PersianNumbers.h"

namespace review {

namespace ReviewText {

using shell::Persian::Number;

std::string DueToday(int count) {
  return events::Texts::Fill(events::Texts::Key::ReviewDueToday, {Number(count)});
}

// The position is shown as given; ReviewSession::Position() already counts from 1.
std::string Position(int position, int size) {
  return events::Texts::Fill(events::Texts::Key::ReviewPosition, {Number(position), Number(size)});
}

std::string Summary(int remembered, int size) {
  return events::Texts::Fill(events::Texts::Key::ReviewSummary, {Number(remembered), Number(size)});
}

std::string Progress(int found, int learned) {
  return events::Texts::Fill(events::Texts::Key::ReviewProgress, {Number(found), Number(learned)});
}

// ReviewReminder passes the count for the day the notice appears, which can be larger than
// today's.
std::string Reminder(int count) {
  return events::Texts::Fill(events::Texts::Key::ReviewReminder, {Number(count)});
}

std::string ChartCaption(int days) {
  return events::Texts::Fill(events::Texts::Key::ReviewChartCaption, {Number(days)});
}

}  // namespace ReviewText

}  // namespace review
