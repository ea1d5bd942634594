/*
 * Holds the Persian texts of the game in one constant table and hands them out by key. Get indexes
 * the table directly with the key's numeric value, which works only because a compile-time check
 * forces the rows into the same order as the enum. Fill starts from what Get returns and copies it
 * piece by piece into a new string, putting the caller's values where the numbered marks stand.
 * Nothing here changes at run time, so the functions share no mutable state and need no set-up
 * call first.
 */
#include "events/Texts.h"

#include <cstddef>
#include <iterator>

namespace events {

namespace Texts {
namespace {

// One row of the table. The key is stored beside its text, although lookup never reads it, so that
// EveryKeyOnceInOrder can compare it with the row's position.
struct Entry {
  Key key;
  // Points at a string literal, which lives as long as the program, so the pointers Get returns
  // never need freeing.
  const char* text;
};

// One text a line, whole, so a sentence reads as the player reads it.
// clang-format off
constexpr Entry kTable[] = {
    // Hints short of coins
    {Key::LowCoinsContinue, "ادامه بازی"},
    // The menu and its pages
    {Key::SeasonTitle, "فصل {0}"},
    {Key::LevelFailedNumbered, "مرحله‌ی {0} باز نشد. پیشرفتت محفوظ است."},
    {Key::LevelFailedUnnumbered, "این مرحله باز نشد. پیشرفتت محفوظ است."},
    {Key::LevelTitle, "مرحله  {0}"},
    {Key::StreakNone, "امروز یک مرحله را ببر"},
    {Key::StreakDays, "{0} روز پیاپی"},
    {Key::GiftCoins, "{0} سکه"},
    {Key::GiftStreak, "{0} روز پیاپی!\nهر روز که بازی کنی، هدیه‌ی فردا بزرگ‌تر می‌شود."},
    {Key::GiftNoStreak, "هر روز که بازی کنی، هدیه‌ی فردا بزرگ‌تر می‌شود."},
    {Key::WordListLevel, "مرحله {0}"},
    {Key::MapPage, "مراحل"},
    {Key::WordsPageTitle, "لیست کلمات"},
    // Reminders and updates (notifications); the comma in the reminders is U+066C
    // and their half-spaces U+200C
    {Key::ReminderDay1, "وقت بازیه. امروز هم با بازی٬ کلمه یاد بگیر!"},
    {Key::ReminderDay2, "بیا کلمات قدیمی‌تو مرور کن٬ ببین یادت مونده؟"},
    {Key::ReminderDay3, "کلمه‌های جدید منتظرتن!"},
    {Key::ReminderDay3Other, "زمان رو از دست نده! هم بازی و هم زبان"},
    {Key::ReminderAWhile, "چند وقته سر نزدی! کلمه‌ها٬ خودشون حدس زده نمی‌شن"},
    {Key::ReminderDay10, "خب٬ هروقت خودت آماده بودی بیا! پیام‌های من تاثیری نداره انگار! بای."},
    {Key::ReminderDay20, "تو که بازی نمی‌کنی. پس چرا بازی رو نصب داری "},
    {Key::ReminderTitle, "مدتی می‌شه سر نزدی"},
    {Key::UpdateNotificationTitle, "بروزرسانی جدید"},
    {Key::UpdateForcedWithoutText, "نسخه‌ی تازه‌ی بازی آمده است؛ برای ادامه آن را نصب کن."},
    // Start-up
    {Key::AlreadyOpen, "بازی همین حالا باز است."},
    // The review
    {Key::ReviewEntry, "مرور"},
    {Key::ReviewTitle, "مرور کلمه‌ها"},
    {Key::ReviewNothingDue, "امروز کلمه‌ای برای مرور نداری."},
    {Key::ReviewAsk, "کلمه‌ی انگلیسی این معنی را بساز:"},
    {Key::ReviewListen, "گوش کن و کلمه‌ای را که می‌شنوی بساز:"},
    {Key::ReviewListenAgain, "دوباره بشنو"},
    {Key::ReviewOtherWord, "این هم کلمه است، ولی کلمه‌ی خواسته‌شده نیست. دوباره امتحان کن."},
    {Key::ReviewGiveUp, "نمی‌دانم"},
    {Key::Next, "بعدی"},
    {Key::ReviewFirstTry, "آفرین! درست بود."},
    {Key::ReviewSecondTry, "درست شد، با دو بار تلاش."},
    {Key::ReviewMissed, "این بار نشد؛ این کلمه فردا دوباره می‌آید."},
    {Key::ReviewTryAgain, "نه، یک بار دیگر امتحان کن."},
    {Key::ReviewBack, "بازگشت"},
    {Key::ReviewDone, "مرور امروز تمام شد!"},
    {Key::ReviewReminderTitle, "وقت مرور کلمه‌هاست"},
    {Key::ReviewDueToday, "{0} کلمه برای مرور امروز"},
    {Key::ReviewPosition, "کلمه‌ی {0} از {1}"},
    {Key::ReviewSummary, "{0} کلمه از {1} را همان بار اول درست ساختی."},
    {Key::ReviewProgress, "پیداشده: {0}   آموخته: {1}"},
    {Key::ReviewReminder, "{0} کلمه منتظر مرورند. ببین هنوز یادت مانده‌اند؟"},
    {Key::ReviewChartCaption, "مرورهای {0} روز گذشته"},
    // Shared
    {Key::PartOf, "{0} از {1}"},
    {Key::DataRecovered, "فایل ذخیره‌ی بازی آسیب دیده بود؛ هرچه سالم بود بازیابی شد."},
    {Key::DataCannotWrite, "پیشرفتت ذخیره نمی‌شود؛ حافظه پر است یا اجازه‌ی نوشتن نیست."},
    // Words found on the board
    {Key::BonusTitle, "کلمه‌ی اضافه!"},
    {Key::BonusTitleWithCoins, "کلمه‌ی اضافه! {0} سکه جایزه"},
    {Key::AgainTitle, "این کلمه را قبلاً پیدا کرده‌ای"},
    {Key::BonusAgainTitle, "این کلمه‌ی اضافه را قبلاً پیدا کرده‌ای"},
    // Word pages and sound
    {Key::PageInBrowser, "صفحه‌ی این کلمه در مرورگر باز شد."},
    {Key::PageNoView, "اینجا نمی‌توان صفحه‌ی کلمه را نشان داد."},
    {Key::PageOpenInBrowser, "برای دیدن صفحه‌ی این کلمه در مرورگر اینجا را بزن."},
    {Key::SoundSilent, "صدایی پخش نمی‌شود: دستگاه صوتی پیدا نشد."},
    // Words of many screens
    {Key::Close, "بستن"},
    {Key::Cancel, "انصراف"},
    {Key::Okay, "باشه"},
    {Key::GotIt, "فهمیدم"},
    {Key::Exit, "خروج"},
    {Key::Loading, "در حال بارگذاری…"},
    // The menu's pages
    {Key::SettingsPage, "تنظیمات"},
    {Key::WordsPage, "کلمه‌ها"},
    {Key::MoreSeasonsSoon, "فصل‌های تازه به‌زودی از راه می‌رسند"},
    {Key::MoreSeasonsMeanwhile, "تا آن وقت، کلمه‌های فصل‌های قبل را مرور کن"},
    {Key::AllWon, "همه را بردی"},
    {Key::ContinueLevel, "ادامه · مرحله‌ی {0}"},
    {Key::GiftTitle, "هدیه‌ی امروز"},
    {Key::DevLevelNumber, "شماره‌ی مرحله"},
    {Key::DevUnlock, "باز کن"},
    {Key::BonusChip, "اضافه"},
    {Key::WordsEmpty, "هنوز کلمه‌ای پیدا نکرده‌ای.\nکلمه‌هایی که در مرحله‌ها می‌سازی اینجا می‌آیند."},
    {Key::FavoritesEmpty, "هنوز کلمه‌ای نشان نکرده‌ای.\nکلمه‌های ستاره‌دار اینجا می‌آیند."},
    {Key::AllWordsTab, "همه‌ی کلمه‌ها"},
    {Key::FavoritesTab, "نشان‌شده‌ها"},
    // The level screen
    {Key::Shuffle, "درهم کن"},
    {Key::Clear, "پاک کن"},
    {Key::TranslationHintName, "معنی"},
    {Key::LetterHintName, "یک حرف"},
    {Key::Free, "رایگان"},
    {Key::Video, "ویدیو"},
    {Key::LegacyShowText, "راهنما"},
    {Key::LegacyPickLetter, "انتخاب"},
    {Key::LegacyWholeWord, "کل کلمه"},
    {Key::PickLetterTitle, "یک حرف را انتخاب کن"},
    {Key::PickLetterMessage, "روی یکی از حرف‌های دایره بزن."},
    {Key::BonusListTitle, "کلمه‌های اضافه‌ی این مرحله"},
    {Key::BonusListEmpty, "هنوز کلمه‌ی اضافه‌ای پیدا نکرده‌ای.\nهر کلمه‌ی درستی که جایی در جدول ندارد، این‌جا جمع می‌شود."},
    {Key::CoinsShortTitle, "سکه‌هایت کافی نیست"},
    {Key::CoinsShortMessage, "با حل کردن مرحله‌های تازه سکه جمع کن و دوباره امتحان کن."},
    {Key::SkipTitle, "از این مرحله بگذری؟"},
    {Key::SkipMessage, "مرحله‌ی بعد باز می‌شود، ولی جایزه‌ی این مرحله را نمی‌گیری."},
    {Key::Skip, "بگذر"},
    {Key::SkipByVideo, "با دیدن ویدیو"},
    {Key::SkipStay, "نه، می‌مانم"},
    {Key::WinTitle, "آفرین!"},
    {Key::WinSubtitle, "همه‌ی کلمه‌ها را پیدا کردی"},
    {Key::NextLevel, "مرحله‌ی بعد"},
    {Key::Retry, "دوباره"},
    {Key::BackToMap, "نقشه"},
    {Key::Dictionary, "دیکشنری"},
    {Key::PraiseBravo, "آفرین!"},
    {Key::PraiseGreat, "عالی!"},
    {Key::PraiseYay, "ایول!"},
    {Key::PraiseWellDone, "باریکلا!"},
    {Key::PraiseQuick, "چه سریع!"},
    {Key::PraiseNice, "دمت گرم!"},
    {Key::PraiseThatsIt, "همینه!"},
    {Key::PraiseGoOn, "پیش برو!"},
    {Key::PraiseAmazing, "محشره!"},
    {Key::PraiseSuperb, "فوق‌العاده!"},
    {Key::PraiseMatchless, "بی‌نظیره!"},
    // Pause and settings
    {Key::Paused, "توقف"},
    {Key::Sound, "صدا"},
    {Key::Music, "موسیقی"},
    {Key::RateGame, "امتیاز به بازی"},
    {Key::StoreDidNotOpen, "فروشگاه مایکت روی این دستگاه باز نشد."},
    {Key::HintHelp, "راهنمای کمک‌ها"},
    {Key::LetterHintHelp, "هر بار یک حرف از کلمه‌ای را که هنوز پیدا نکرده‌ای نشان می‌دهد. "},
    {Key::TranslationHintHelp, "معنی فارسی یکی از کلمه‌های مرحله را پیش از پیدا کردنش نشان می‌دهد. "},
    {Key::SkipHelp, "از این مرحله می‌گذری و مرحله‌ی بعد باز می‌شود، ولی جایزه‌ی این مرحله را نمی‌گیری."},
    {Key::FreeOnce, "بار اول رایگان است."},
    // A no-break space keeps the number with its phrase.
    {Key::FreeUses, "{0}\u00A0بار اول رایگان است."},
    {Key::BackToLevels, "بازگشت به مراحل"},
    {Key::InviteCodeSoon, "وارد کردن کد دعوت به‌زودی اینجا می‌آید."},
    {Key::InviteCodeButton, "کد دعوت دوستت را بزن"},
    {Key::ExitQuestion, "می‌خواهی از بازی بیرون بروی؟"},
    {Key::ExitSaved, "هر چه به دست آورده‌ای ذخیره شده است."},
    {Key::Stay, "ماندن"},
    // The update prompt
    {Key::UpdateTitle, "نسخه‌ی تازه آمده"},
    {Key::UpdateStoreMissing, "فروشگاه مایکت روی این دستگاه نیست"},
    {Key::UpdateNow, "به‌روزرسانی"},
    {Key::UpdateLater, "بعداً"},
    {Key::UpdateForcedNote, "برای ادامه‌ی بازی باید به‌روز کنی"},
    // The lessons
    {Key::LessonDrawWord, "از {0} تا {1} بکش تا کلمه‌ی {2} ساخته شود."},
    {Key::LessonJoinLetters, "آفرین! حالا {0}، {1} و {2} را پشت سر هم به هم وصل کن."},
    {Key::LessonDrawAgain, "نشد! یک بار دیگر از {0} تا {1} بکش."},
    {Key::LessonJoinAgain, "نه، این نشد. از {0} به {1} و بعد به {2} برو."},
    {Key::LessonShuffleWhy, "گاهی با جابه‌جا شدن حرف‌ها، کلمه‌ی تازه‌ای به چشمت می‌آید."},
    {Key::LessonShufflePress, "دکمه‌ی «درهم کن» را بزن تا حرف‌ها جابه‌جا شوند."},
    {Key::LessonRowPress, "روی کلمه‌ای که پیدا کردی بزن تا معنی‌اش را ببینی."},
    {Key::LessonRowMeaning, "هر کلمه‌ای که پیدا کنی، معنی فارسی‌اش هم همراهش است."},
    {Key::LessonStar, "با ستاره، این کلمه را به کلمه‌های دلخواهت اضافه کن؛ در صفحه‌ی «کلمه‌ها» پیدایش می‌کنی."},
    {Key::LessonStarLater, "ستاره‌دارها همیشه در دسترس‌اند."},
    {Key::LessonMeaningHint, "گیر کردی؟ این دکمه معنی یکی از کلمه‌ها را نشانت می‌دهد."},
    {Key::LessonLetterHint, "این دکمه هم حرف‌های یک کلمه را یکی‌یکی باز می‌کند."},
    {Key::LessonLetterHintOnly, "گیر کردی؟ این دکمه حرف‌های یک کلمه را یکی‌یکی باز می‌کند."},
    {Key::LessonBothHints, "گیر کردی؟ این دو دکمه کمکت می‌کنند: یکی معنی یک کلمه را نشان می‌دهد و دیگری حرف‌هایش را یکی‌یکی باز می‌کند."},
    {Key::LessonWordsPage, "آفرین! حالا صفحه‌ی «کلمه‌ها» باز شده؛ هر کلمه‌ای که پیدا کرده‌ای، اینجا منتظرت است."},
};
// clang-format on

constexpr bool EveryKeyOnceInOrder() {
  // The array takes its size from its rows, and Count, being last in the enum, equals the number
  // of keys before it. A missing or extra row is therefore caught here, before positions are
  // compared.
  if (std::size(kTable) != static_cast<std::size_t>(Key::Count)) return false;
  // Row i must carry the key whose value is i. Together with the equal sizes this proves that each
  // key appears exactly once. If the rows of LevelTitle (4) and StreakNone (5) were swapped, index
  // 4 would hold key 5 and the check would return false.
  for (std::size_t i = 0; i < std::size(kTable); ++i)
    if (static_cast<std::size_t>(kTable[i].key) != i) return false;
  return true;
}
// A mismatch stops the build instead of showing the player a wrong text. To add a text, put its
// key before Count in Texts.h and its row at the same place in kTable. The check covers keys and
// order only: it does not look at the wording, nor at whether a text's marks match the values its
// callers pass.
static_assert(EveryKeyOnceInOrder(), "kTable lists every Key once, in the order of Texts.h");

}  // namespace

// Returns the text with its marks unfilled, so a text holding "{0}" has to go through Fill to be
// shown with its value.
const char* Get(Key key) {
  // There is no range test: key must name a real text. Key::Count is one past the last row and
  // must not be passed.
  return kTable[static_cast<std::size_t>(key)].text;
}

// Walks the text from left to right, copying plain stretches and resolving one mark a round. For
// ReviewPosition with the values "3" and "10", the first round copies the words before "{0}" and
// then "3", and the second copies the words between the marks and then "10". Values are chosen by
// number, not by order of appearance, so a translation may reorder or repeat its marks. The result
// owns its characters, so the views in values need to last only for the call.
std::string Fill(Key key, std::initializer_list<std::string_view> values) {
  std::string_view text = Get(key);
  std::string out;
  // Only a first estimate: the string still grows if the values are longer than the marks they
  // replace.
  out.reserve(text.size());
  // At the top of each round, text is the part not yet copied and out holds everything before it.
  while (!text.empty()) {
    const std::size_t open = text.find('{');
    // The search starts at the opening brace, so a stray closing brace earlier in the text is left
    // as plain text. When there is no opening brace, open is npos and this search finds nothing
    // either.
    const std::size_t close = text.find('}', open);
    // This one test covers both a missing opening brace and one that is never closed. The
    // remainder is still in text and is appended after the loop.
    if (close == std::string_view::npos) break;
    out.append(text.substr(0, open));
    // The mark includes both braces, hence the + 1: with open at 5 and close at 8, the length is
    // 4, as in "{12}".
    const std::string_view mark = text.substr(open, close + 1 - open);
    std::size_t index = 0;
    // A bare "{}" has size 2 and no number. Without this test the loop below would run over
    // nothing, index would stay 0 and the first value would be inserted.
    bool digits = mark.size() > 2;
    for (const char c : mark.substr(1, mark.size() - 2)) {
      // One character that is not a digit rules out the whole mark, and later digits cannot bring
      // it back.
      digits = digits && c >= '0' && c <= '9';
      // Builds the number in decimal: "12" gives 1, then 1 * 10 + 2 = 12. For a character below
      // '0' the unsigned arithmetic wraps, which does no harm because digits is already false and
      // index is then not used.
      index = index * 10 + static_cast<std::size_t>(c - '0');
    }
    // Marks count from 0, so with one value "{0}" is replaced while "{1}" fails 1 < 1 and is
    // copied with its braces.
    if (digits && index < values.size())
      out.append(*(values.begin() + index));
    else
      out.append(mark);
    // Drops the mark and all before it, so each round shortens text and the loop ends. Inserted
    // values go only to out and are never searched: a value that itself contains "{1}" appears
    // literally.
    text.remove_prefix(close + 1);
  }
  // Adds what follows the last mark, or the whole text when it has no marks. It adds nothing when
  // the text ended with a mark.
  out.append(text);
  return out;
}

}  // namespace Texts

}  // namespace events
