#include "params/text_format.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <locale.h>

namespace vantrel {

void copy_cut(char* dst, const char* src, size_t max_chars) {
    size_t n = 0;
    if (src) {
        while (n < max_chars && src[n] != '\0') {
            dst[n] = src[n];
            ++n;
        }
    }
    dst[n] = '\0';
}

static bool is_c_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::optional<double> parse_number(const char* text) {
    if (!text) return std::nullopt;
    const char* p = text;
    while (is_c_space(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    // Only plain decimal numbers: from_chars would also take "inf" and "nan".
    if (!((*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9'))) {
        return std::nullopt;
    }
    const char* end = p + std::strlen(p);
    double v = 0.0;
    auto r = std::from_chars(p, end, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) return std::nullopt;
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

namespace {

// The "C" locale, made once for the readers below (null when it cannot be
// made: the process locale, which stays "C" unless something sets it).
locale_t c_locale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

double read_atof(const char* text, const char** end) {
    if (end != nullptr) *end = text;
    if (text == nullptr) return 0.0;
    const locale_t c = c_locale();
    char* stop = nullptr;
    const double v =
        c != static_cast<locale_t>(nullptr) ? strtod_l(text, &stop, c) : std::strtod(text, &stop);
    if (end != nullptr) *end = stop;
    return v;
}

NumberForm number_form(const char* text) {
    const char* end = text;
    const double v = read_atof(text, &end);
    if (end == text) return NumberForm::None;
    if (std::isnan(v)) return NumberForm::NotANumber;
    const char* p = text;
    while (is_c_space(*p)) ++p;
    if (*p == '+' || *p == '-') ++p;
    // atof reads an infinity from the word, and from a number too large for
    // a double; only the word starts with a letter.
    if (std::isinf(v)) return *p == 'i' || *p == 'I' ? NumberForm::Infinite : NumberForm::Number;
    // A double holds a number too near 0 as 0: the digits before the
    // exponent say whether the number written is 0.
    const bool hexadecimal =
        p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
        (std::isxdigit(static_cast<unsigned char>(p[2])) != 0 ||
         (p[2] == '.' && std::isxdigit(static_cast<unsigned char>(p[3])) != 0));
    if (hexadecimal) p += 2;
    for (; p < end; ++p) {
        const char c = *p;
        if (c == '.' || c == '0') continue;
        if (hexadecimal ? (c == 'p' || c == 'P') : (c == 'e' || c == 'E')) break;
        return NumberForm::Number;
    }
    return NumberForm::Zero;
}

bool float_holds(double v) {
    // Half a step above the largest float: the first magnitude that rounds
    // to an infinity (a tie, rounded to the even neighbour, 2^128).
    constexpr double kFirstBeyond = 0x1.ffffffp127;
    return std::fabs(v) < kFirstBeyond;
}

int32_t read_atoi(const char* text, const char** end) {
    if (end != nullptr) *end = text;
    if (text == nullptr) return 0;
    const locale_t c = c_locale();
    char* stop = nullptr;
    const long v = c != static_cast<locale_t>(nullptr) ? strtol_l(text, &stop, 10, c)
                                                       : std::strtol(text, &stop, 10);
    if (end != nullptr) *end = stop;
    return static_cast<int32_t>(std::clamp<long>(v, INT32_MIN, INT32_MAX));
}

void format_trimmed(char* out, size_t size, double value, int decimals) {
    if (size == 0) return;
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::fixed, decimals);
    size_t n = (r.ec == std::errc()) ? size_t(r.ptr - buf) : 0;
    if (r.ec != std::errc()) {
        // Not finite: no number the reader could take back.
        std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
        n = std::strlen(buf);
    }
    buf[n] = '\0';
    if (std::memchr(buf, '.', n)) {
        while (n > 0 && buf[n - 1] == '0') buf[--n] = '\0';
        if (n > 0 && buf[n - 1] == '.') buf[--n] = '\0';
    }
    if (n == 0) {
        buf[0] = '0';
        buf[1] = '\0';
    }
    copy_cut(out, buf, size - 1);
}

namespace {

bool is_flag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\'';
}
bool is_length(char c) {
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}

// Appends to a bounded output.
struct Out {
    char* p;
    size_t size;
    size_t n = 0;
    void put(const char* s, size_t len) {
        for (size_t k = 0; k < len && n + 1 < size; ++k) p[n++] = s[k];
        p[n] = '\0';
    }
    void put(const char* s) { put(s, std::strlen(s)); }
};

}  // namespace

void format_variant(char* out, size_t size, const char* format, const FormatArg* args,
                    int arg_count) {
    if (size == 0) return;
    Out o{out, size};
    out[0] = '\0';
    if (!format) return;
    int next = 0;
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            const char* q = p;
            while (*q && *q != '%') ++q;
            o.put(p, size_t(q - p));
            p = q;
            continue;
        }
        if (p[1] == '%') {
            o.put("%", 1);
            p += 2;
            continue;
        }
        // Parse one conversion: flags, width, precision, length, type.
        const char* start = p++;
        std::string conversion = "%";
        bool literal = false;
        while (is_flag(*p)) conversion += *p++;
        while (*p >= '0' && *p <= '9') conversion += *p++;
        if (*p == '*') literal = true;
        if (*p == '.') {
            conversion += *p++;
            if (*p == '*') literal = true;
            while (*p >= '0' && *p <= '9') conversion += *p++;
        }
        while (is_length(*p)) ++p;  // the argument's own type decides
        char conv = *p;
        if (conv == '\0' || literal || conversion.size() > 40) {
            // Incomplete or unsupported: copy as text.
            if (conv != '\0') ++p;
            o.put(start, size_t(p - start));
            continue;
        }
        ++p;
        char buf[512];
        buf[0] = '\0';
        const bool have = next < arg_count;
        const FormatArg a = have ? args[next] : FormatArg::of_text("");
        switch (conv) {
            case 'd':
            case 'i':
            case 'u':
            case 'x':
            case 'X':
            case 'o':
            case 'c': {
                if (!have) {
                    o.put(start, size_t(p - start));
                    continue;
                }
                ++next;
                long long v =
                    a.kind == FormatArg::Int ? (long long)a.i
                    : a.kind == FormatArg::Real
                        ? (std::isfinite(a.d) && std::fabs(a.d) < 9.2e18 ? (long long)a.d : 0)
                        : 0;
                if (conv == 'c') {
                    std::snprintf(buf, sizeof buf, (conversion + "c").c_str(),
                                  int((unsigned char)v));
                } else if (conv == 'd' || conv == 'i') {
                    std::snprintf(buf, sizeof buf, (conversion + "lld").c_str(), v);
                } else {
                    std::snprintf(buf, sizeof buf, (conversion + "ll" + conv).c_str(),
                                  (unsigned long long)v);
                }
                break;
            }
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A': {
                if (!have) {
                    o.put(start, size_t(p - start));
                    continue;
                }
                ++next;
                double v = a.kind == FormatArg::Real  ? a.d
                           : a.kind == FormatArg::Int ? double(a.i)
                                                      : 0.0;
                std::snprintf(buf, sizeof buf, (conversion + conv).c_str(), v);
                break;
            }
            case 's': {
                if (!have) {
                    o.put(start, size_t(p - start));
                    continue;
                }
                ++next;
                if (a.kind == FormatArg::Text) {
                    std::snprintf(buf, sizeof buf, (conversion + "s").c_str(), a.s);
                } else if (a.kind == FormatArg::Int) {
                    std::snprintf(buf, sizeof buf, "%lld", (long long)a.i);
                } else {
                    std::snprintf(buf, sizeof buf, "%g", a.d);
                }
                break;
            }
            default:
                // "%n", "%p" and unknown conversions are never executed.
                o.put(start, size_t(p - start));
                continue;
        }
        o.put(buf);
    }
}

void first_conversion(char* out32, const char* variant, char last) {
    out32[0] = '\0';
    if (!variant) return;
    const char* p = std::strchr(variant, '%');
    if (!p) return;
    size_t n = 0;
    while (p[n] && n < 31) {
        ++n;
        if (p[n - 1] == last && n > 1) break;
    }
    std::memcpy(out32, p, n);
    out32[n] = '\0';
}

}  // namespace vantrel
