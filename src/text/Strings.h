#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers shared by every layer, from the desktop entries up to the hint window. Texts are
// UTF-8 bytes; positions count bytes from 1, and 0 means "not found".

// Options of ReplaceString, combined as a set with | (the empty set {} replaces the first
// occurrence only, comparing exactly).
enum TReplaceOptions : unsigned {
    rpReplaceAll = 1,
    rpIgnoreCase = 2,
};

constexpr TReplaceOptions operator|(TReplaceOptions a, TReplaceOptions b) {
    return static_cast<TReplaceOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr TReplaceOptions operator&(TReplaceOptions a, TReplaceOptions b) {
    return static_cast<TReplaceOptions>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr TReplaceOptions& operator|=(TReplaceOptions& a, TReplaceOptions b) {
    return a = a | b;
}

// Position of the first occurrence of sub in text at or after start; 0 when there is none, when
// either text is empty or when start lies outside the text.
size_t PosFrom(const std::string& sub, const std::string& text, size_t start);

// Position of the n-th occurrence of sub in text; occurrences may overlap. 0 when there are
// fewer than n, or when n < 1.
size_t NthPos(const std::string& text, const std::string& sub, int n);

// Replaces the content of list with the pieces of text between separators. Empty pieces are kept
// only with allowEmpty, and an empty last piece never is. An empty separator leaves the whole
// text as one piece.
void SplitString(const std::string& text, const std::string& separator,
                 std::vector<std::string>& list, bool allowEmpty);

// Replaces the first (with rpReplaceAll every) occurrence of search in text. rpIgnoreCase folds
// the ASCII letters only. The text ends at its first zero byte.
void ReplaceString(std::string& text, const std::string& search, const std::string& replacement,
                   TReplaceOptions options);

// ASCII case folding: the program's names (sections, keys, components, languages) compare
// without regard to the case of A-Z only, whatever the locale.
char LowerAscii(char c);
std::string LowerAscii(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// The text without the spaces and tabs at its ends.
std::string_view TrimBlanks(std::string_view text);

// A 32-bit integer as the settings and language files write it: an optional sign, then decimal
// digits, or "$" or "0x" and hex digits, which spell the 32-bit pattern ("$FFFFFFFF" is -1, as on
// Windows). Nothing else is one: no spaces, no empty text, nothing outside 32 bits.
std::optional<int32_t> ParseInteger(std::string_view text);

// A message of a language file with its blanks filled: each "%d" or "%s" takes the next of the
// values, "%%" stands for "%", and anything else stays as written. Values beyond the blanks are
// left out, blanks beyond the values stay empty: a translator's slip can make the text read oddly
// but never reaches anything else.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);
