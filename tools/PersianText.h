#pragma once

#include <string>
#include <string_view>

namespace tools {

// Orthography of the meanings the game shows: Persian letters (ی and ک, never the Arabic ي ى ك),
// no presentation forms, no Latin letters, single spaces, half-spaces (ZWNJ) only between
// letters. Empty when `text` keeps them, else the first problem.
std::string PersianProblem(std::string_view text);

// At least one letter of the Arabic script (digits and punctuation do not count).
bool HasPersianLetter(std::string_view text);

// What an imported meaning becomes under those rules: presentation forms to plain letters in
// logical order (text laid out for display is reversed back), Arabic yeh, alef maksura and kaf
// to ی and ک, transliterations in slashes, sense numbers and bracketed labels without Persian
// left out, spaces and half-spaces normalised, ASCII commas and semicolons to «،». The result
// may still break a rule (Latin words outside brackets are not guessed at).
std::string CleanPersian(std::string_view text);

// An English headword as the game spells it: lower case a-z, accents folded where the plain
// letters are the English spelling (café -> cafe). Empty when it is not such a word.
std::string FoldEnglish(std::string_view headword);

}  // namespace tools
