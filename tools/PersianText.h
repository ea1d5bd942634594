#pragma once

#include <string>
#include <string_view>

namespace tools {

// Orthography of the meanings the game shows: only the Persian alphabet (ی and ک, never the
// Arabic ي ى ك nor Urdu letters such as ہ ے), its hamza forms, spaces, half-spaces (ZWNJ) only
// between letters and Persian punctuation; no presentation forms, digits or vowel marks (the
// tanvin of «فوراً» aside). Empty when `text` keeps them, else the first problem.
std::string PersianProblem(std::string_view text);

// At least one letter of the Arabic script (digits and punctuation do not count).
bool HasPersianLetter(std::string_view text);

// What an imported meaning becomes under those rules: presentation forms to plain letters in
// reading order (text stored as drawn is reversed back; when its letters do not tell, as
// `drawnWhenUnsure` says), then Arabic yeh, alef maksura and kaf to ی and ک; vowel marks,
// affixes cut out with a tatweel («ـدن»), transliterations in slashes, sense numbers and
// bracketed labels without Persian left out, spaces and half-spaces normalised, ASCII commas and
// semicolons to «،». The result may still break a rule (Latin words outside brackets are not
// guessed at).
std::string CleanPersian(std::string_view text, bool drawnWhenUnsure = false);

// Positive when the presentation forms of `text` join as text stored as drawn (left to right),
// negative when as text in reading order, 0 when they do not tell. A dictionary is stored one
// way throughout, so its sum decides for the texts that do not tell.
int DrawnOrderEvidence(std::string_view text);

// `text` without transliterations between slashes ("شیر /šir, šēr/"), nested ones included:
// they go before a translation list is split at its commas.
std::string WithoutTransliterations(std::string_view text);

// An English headword as the game spells it: lower case a-z, accents folded where the plain
// letters are the English spelling (café -> cafe). Empty when it is not such a word.
std::string FoldEnglish(std::string_view headword);

}  // namespace tools
