#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace events {

// The game's own texts, kept together in Texts.cpp so they are read, checked and changed in one
// place; code names them by key. Texts that arrive with the content files or the remote config
// stay with them.
namespace Texts {

enum class Key {
  // Hints short of coins
  LowCoinsContinue,
  // The menu and its pages
  SeasonTitle,
  LevelFailedNumbered,
  LevelFailedUnnumbered,
  LevelTitle,
  StreakNone,
  StreakDays,
  GiftCoins,
  GiftStreak,
  GiftNoStreak,
  WordListLevel,
  MapPage,
  WordsPageTitle,
  // Reminders and updates (notifications)
  ReminderDay1,
  ReminderDay2,
  ReminderDay3,
  ReminderDay3Other,
  ReminderAWhile,
  ReminderDay10,
  ReminderDay20,
  ReminderTitle,
  UpdateNotificationTitle,
  UpdateForcedWithoutText,
  // Start-up
  AlreadyOpen,
  // The review
  ReviewEntry,
  ReviewTitle,
  ReviewNothingDue,
  ReviewAsk,
  ReviewListen,
  ReviewListenAgain,
  ReviewOtherWord,
  ReviewGiveUp,
  Next,
  ReviewFirstTry,
  ReviewSecondTry,
  ReviewMissed,
  ReviewTryAgain,
  ReviewBack,
  ReviewDone,
  ReviewReminderTitle,
  ReviewDueToday,
  ReviewPosition,
  ReviewSummary,
  ReviewProgress,
  ReviewReminder,
  ReviewChartCaption,
  // Shared
  PartOf,
  DataRecovered,
  DataCannotWrite,
  // Words found on the board
  BonusTitle,
  BonusTitleWithCoins,
  AgainTitle,
  BonusAgainTitle,
  // Word pages and sound
  PageInBrowser,
  PageNoView,
  PageOpenInBrowser,
  SoundSilent,
  // Words of many screens
  Close,
  Cancel,
  Okay,
  GotIt,
  Exit,
  Loading,
  // The menu's pages
  SettingsPage,
  WordsPage,
  MoreSeasonsSoon,
  MoreSeasonsMeanwhile,
  AllWon,
  ContinueLevel,
  GiftTitle,
  DevLevelNumber,
  DevUnlock,
  BonusChip,
  WordsEmpty,
  FavoritesEmpty,
  AllWordsTab,
  FavoritesTab,
  // The level screen
  Shuffle,
  Clear,
  TranslationHintName,
  LetterHintName,
  Free,
  Video,
  LegacyShowText,
  LegacyPickLetter,
  LegacyWholeWord,
  PickLetterTitle,
  PickLetterMessage,
  BonusListTitle,
  BonusListEmpty,
  CoinsShortTitle,
  CoinsShortMessage,
  SkipTitle,
  SkipMessage,
  Skip,
  SkipByVideo,
  SkipStay,
  WinTitle,
  WinSubtitle,
  NextLevel,
  Retry,
  BackToMap,
  Dictionary,
  PraiseBravo,
  PraiseGreat,
  PraiseYay,
  PraiseWellDone,
  PraiseQuick,
  PraiseNice,
  PraiseThatsIt,
  PraiseGoOn,
  PraiseAmazing,
  PraiseSuperb,
  PraiseMatchless,
  // Pause and settings
  Paused,
  Sound,
  Music,
  RateGame,
  StoreDidNotOpen,
  HintHelp,
  LetterHintHelp,
  TranslationHintHelp,
  SkipHelp,
  FreeOnce,
  FreeUses,
  BackToLevels,
  InviteCodeSoon,
  InviteCodeButton,
  ExitQuestion,
  ExitSaved,
  Stay,
  // The update prompt
  UpdateTitle,
  UpdateStoreMissing,
  UpdateNow,
  UpdateLater,
  UpdateForcedNote,
  // The lessons
  LessonDrawWord,
  LessonJoinLetters,
  LessonDrawAgain,
  LessonJoinAgain,
  LessonShuffleWhy,
  LessonShufflePress,
  LessonRowPress,
  LessonRowMeaning,
  LessonStar,
  LessonStarLater,
  LessonMeaningHint,
  LessonLetterHint,
  LessonLetterHintOnly,
  LessonBothHints,
  LessonWordsPage,
  Count  // not a text: how many there are
};

// The text the player reads.
const char* Get(Key key);
// The text with each "{N}" replaced by the Nth of `values`; a mark without its value stays as it
// is, so the fault shows on screen.
std::string Fill(Key key, std::initializer_list<std::string_view> values);

}  // namespace Texts

}  // namespace events
