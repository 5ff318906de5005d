#include "text/Strings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// Only a-z are folded: the texts are UTF-8, and folding single bytes of a multi-byte letter would
// turn it into a different letter or into garbage.
char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

size_t PosFrom(const std::string& sub, const std::string& text, size_t start) {
    if (sub.empty() || text.empty() || start < 1 || start > text.size() ||
        sub.size() > text.size() - (start - 1)) {
        return 0;
    }
    const size_t found = text.find(sub, start - 1);
    return found == std::string::npos ? 0 : found + 1;
}

size_t NthPos(const std::string& text, const std::string& sub, int n) {
    if (n < 1) {
        return 0;
    }
    size_t position = PosFrom(sub, text, 1);
    for (int i = 1; i < n && position != 0; ++i) {
        // One past the start of the previous hit, so that overlapping occurrences count.
        position = PosFrom(sub, text, position + 1);
    }
    return position;
}

void SplitString(const std::string& text, const std::string& separator,
                 std::vector<std::string>& list, bool allowEmpty) {
    list.clear();
    size_t rest = 0;
    if (!separator.empty()) {
        for (size_t found = text.find(separator, rest); found != std::string::npos;
             found = text.find(separator, rest)) {
            if (found > rest || allowEmpty) {
                list.push_back(text.substr(rest, found - rest));
            }
            rest = found + separator.size();
        }
    }
    // A separator at the very end announces no piece, so nothing empty is added for it.
    if (rest < text.size()) {
        list.push_back(text.substr(rest));
    }
}

void ReplaceString(std::string& text, const std::string& search, const std::string& replacement,
                   TReplaceOptions options) {
    if (text.empty() || search.empty()) {
        return;
    }
    const bool replaceAll = (options & rpReplaceAll) != 0;
    const bool ignoreCase = (options & rpIgnoreCase) != 0;

    // Callers hand over texts that came from zero-terminated sources; whatever follows a zero
    // byte is not part of the text.
    const size_t length = std::min(text.find('\0'), text.size());

    std::string pattern = search;
    if (ignoreCase) {
        for (char& c : pattern) {
            c = UpperAscii(c);
        }
    }
    const size_t patternLength = pattern.size();

    // Reserved for the worst case up front, so the single pass never reallocates.
    std::string result;
    result.reserve(replacement.size() <= patternLength
                       ? length
                       : (length / patternLength + 1) * replacement.size());

    auto matchesAt = [&](size_t at) {
        if (length - at < patternLength) {
            return false;
        }
        for (size_t k = 0; k < patternLength; ++k) {
            const char c = ignoreCase ? UpperAscii(text[at + k]) : text[at + k];
            if (c != pattern[k]) {
                return false;
            }
        }
        return true;
    };

    size_t i = 0;
    while (i < length) {
        if (matchesAt(i)) {
            // The scan resumes behind the matched text, never inside the replacement, so a
            // replacement that contains the search text cannot loop.
            result += replacement;
            i += patternLength;
            if (!replaceAll) {
                break;
            }
        } else {
            result += text[i];
            ++i;
        }
    }
    result.append(text, i, length - i);
    text = std::move(result);
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = LowerAscii(c);
    }
    return lower;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hex = false;
    if (!text.empty() && text.front() == '$') {
        hex = true;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulated as a magnitude: a hex pattern up to 32 bits; a decimal up to the highest value,
    // or one more for the lowest.
    const uint64_t limit = hex        ? std::numeric_limits<uint32_t>::max()
                           : negative ? uint64_t{1} << 31
                                      : std::numeric_limits<int32_t>::max();
    uint64_t magnitude = 0;
    for (const char c : text) {
        const char folded = LowerAscii(c);
        uint64_t digit = 0;
        if (folded >= '0' && folded <= '9') {
            digit = static_cast<uint64_t>(folded - '0');
        } else if (hex && folded >= 'a' && folded <= 'f') {
            digit = static_cast<uint64_t>(folded - 'a' + 10);
        } else {
            return std::nullopt;
        }
        magnitude = magnitude * (hex ? 16 : 10) + digit;
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    // Two's complement throughout, so a hex pattern above the highest value and the lowest value
    // come out right.
    uint32_t bits = static_cast<uint32_t>(magnitude);
    if (negative) {
        bits = ~bits + 1;
    }
    return static_cast<int32_t>(bits);
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 == pattern.size()) {
            text += c;
            continue;
        }
        const char kind = pattern[i + 1];
        if (kind == '%') {
            text += '%';
            ++i;
        } else if (kind == 'd' || kind == 's') {
            if (next < values.size()) {
                text += values[next];
            }
            ++next;
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}
