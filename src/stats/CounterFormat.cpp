#include "stats/CounterFormat.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

enum class TValueKind { Integer, Real };

// Widths and precisions beyond this only serve to make huge texts.
constexpr int kLargestWidth = 64;

// One conversion of a format: the text from "%" to the conversion letter, rebuilt for the
// value's C++ type.
struct TConversion {
    size_t start;
    size_t end;  // one past the conversion letter
    std::string rebuilt;
};

// Reads a run of digits at position i; nullopt when it is too large.
std::optional<int> Digits(std::string_view text, size_t& i) {
    int number = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        number = number * 10 + (text[i] - '0');
        if (number > kLargestWidth) {
            return std::nullopt;
        }
        ++i;
    }
    return number;
}

// Finds the single conversion of the format; nullopt when the format is not one the value can
// safely be given to. A format with no conversion yields an empty rebuilt text.
std::optional<TConversion> CheckFormat(std::string_view format, TValueKind kind) {
    TConversion found{0, 0, ""};
    bool haveOne = false;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            continue;
        }
        const size_t start = i++;
        if (i < format.size() && format[i] == '%') {
            continue;
        }
        std::string rebuilt = "%";
        while (i < format.size() &&
               std::string_view("-+ #0").find(format[i]) != std::string_view::npos) {
            rebuilt += format[i++];
        }
        const size_t widthStart = i;
        if (!Digits(format, i)) {
            return std::nullopt;
        }
        rebuilt += format.substr(widthStart, i - widthStart);
        if (i < format.size() && format[i] == '.') {
            const size_t precisionStart = i++;
            if (!Digits(format, i)) {
                return std::nullopt;
            }
            rebuilt += format.substr(precisionStart, i - precisionStart);
        }
        if (i >= format.size() || haveOne) {
            return std::nullopt;
        }
        const char conversion = format[i];
        const std::string_view allowed = kind == TValueKind::Integer ? "diuxXo" : "fFeEgGaA";
        if (allowed.find(conversion) == std::string_view::npos) {
            return std::nullopt;
        }
        rebuilt += kind == TValueKind::Integer ? std::string("ll") + conversion
                                               : std::string(1, conversion);
        found = {start, i + 1, rebuilt};
        haveOne = true;
    }
    return found;
}

// The format's literal text, "%%" read as "%".
std::string Literal(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
        }
    }
    return result;
}

template <typename T>
std::string Format(const std::string& description, TValueKind kind, T value) {
    const std::optional<TConversion> conversion = CheckFormat(description, kind);
    if (!conversion) {
        return description;
    }
    if (conversion->rebuilt.empty()) {
        return Literal(description);
    }
    char text[256];
    std::snprintf(text, sizeof text, conversion->rebuilt.c_str(), value);
    return Literal(std::string_view(description).substr(0, conversion->start)) + text +
           Literal(std::string_view(description).substr(conversion->end));
}

}  // namespace

std::string FormatCounterText(const std::string& description, int64_t value) {
    return Format(description, TValueKind::Integer, static_cast<long long>(value));
}

std::string FormatCounterText(const std::string& description, double value) {
    return Format(description, TValueKind::Real, value);
}
