#include "params/near_names.h"

#include <cstddef>
#include <vector>

namespace vantrel {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A name in pieces: the blanks at its ends counted, its words and the runs
// of blanks between them.
struct Pieces {
    std::size_t lead = 0;
    std::size_t trail = 0;
    std::vector<std::string_view> words;
    std::vector<std::string_view> runs;  // runs[k] lies between words[k] and words[k + 1]
};

Pieces pieces_of(std::string_view name) {
    Pieces p;
    std::size_t from = 0;
    std::size_t to = name.size();
    while (from < to && is_blank(name[from])) ++from;
    while (to > from && is_blank(name[to - 1])) --to;
    p.lead = from;
    p.trail = name.size() - to;
    std::size_t k = from;
    while (k < to) {
        const std::size_t word = k;
        while (k < to && !is_blank(name[k])) ++k;
        p.words.push_back(name.substr(word, k - word));
        const std::size_t run = k;
        while (k < to && is_blank(name[k])) ++k;
        if (k > run) p.runs.push_back(name.substr(run, k - run));
    }
    return p;
}

std::string counted(std::size_t n, const char* word) {
    return (n == 1 ? std::string("a ") : std::to_string(n) + " ") + word + (n == 1 ? "" : "s");
}

}  // namespace

std::string blank_words(std::string_view run) {
    std::size_t spaces = 0;
    for (char c : run) spaces += c == ' ' ? 1 : 0;
    const std::size_t tabs = run.size() - spaces;
    if (tabs == 0) return counted(spaces, "blank");
    if (spaces == 0) return counted(tabs, "tab");
    return counted(spaces, "blank") + " and " + counted(tabs, "tab");
}

std::string folded_name(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    bool blank_before = false;
    for (char c : name) {
        if (is_blank(c)) {
            blank_before = !out.empty();
            continue;
        }
        if (blank_before) out += ' ';
        blank_before = false;
        out += lower(c);
    }
    return out;
}

std::string name_differences(std::string_view written, std::string_view meant,
                             const NameEnds& ends) {
    const Pieces w = pieces_of(written);
    const Pieces m = pieces_of(meant);
    std::string out;
    if (w.words.size() != m.words.size() || w.runs.size() != m.runs.size()) return out;
    bool other_case = false;
    for (std::size_t k = 0; k < w.words.size(); ++k) other_case |= w.words[k] != m.words[k];
    if (other_case) out += ", in other letter case";
    for (std::size_t k = 0; k < w.runs.size(); ++k) {
        if (w.runs[k] == m.runs[k]) continue;
        out += ", with ";
        out += m.runs[k] == " " ? std::string("one blank") : blank_words(m.runs[k]);
        out += " between \"" + std::string(m.words[k]) + "\" and \"" + std::string(m.words[k + 1]) +
               "\" where the line has " + blank_words(w.runs[k]);
    }
    const std::size_t blanks = w.lead + w.trail;
    if (blanks > 0) {
        out += blanks > 1 ? ", without the blanks" : ", without the blank";
        if (w.lead > 0) out += std::string(" ") + ends.before;
        if (w.lead > 0 && w.trail > 0) out += " and";
        if (w.trail > 0) out += std::string(" ") + ends.after;
    }
    return out;
}

}  // namespace vantrel
