/*
 * Matches names that may differ in ASCII case and blanks, and puts such differences into words.
 * Two functions reduce a name to a comparable form, with blanks either collapsed or dropped.
 * name_differences works on the raw names instead: it pairs their non-blank bytes by position,
 * then compares the runs of blanks between the pairs and describes them through blank_words.
 */
#include "params/near_names.h"

#include <cstddef>
#include <vector>

namespace vantrel {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string counted(std::size_t n, const char* word) {
    return (n == 1 ? std::string("a ") : std::to_string(n) + " ") + word + (n == 1 ? "" : "s");
}

}  // namespace

std::string blank_words(std::string_view run) {
    std::size_t spaces = 0;
    for (char c : run) spaces += c == ' ' ? 1 : 0;
    // Whatever is not a space counts as a tab, so the run must hold blanks only. An empty run
    // would give "0 blanks".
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
            // The blank is only noted here and written before the next letter, so blanks at either
            // end leave no trace: " Post \t Amp " becomes "post amp".
            blank_before = !out.empty();
            continue;
        }
        if (blank_before) out += ' ';
        blank_before = false;
        out += lower(c);
    }
    return out;
}

std::string blanks_set_aside(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (!is_blank(c)) out += lower(c);
    }
    return out;
}

namespace {

// The word of `name` that holds name[at], a byte other than a blank.
std::string_view word_at(std::string_view name, std::size_t at) {
    std::size_t from = at;
    std::size_t to = at;
    while (from > 0 && !is_blank(name[from - 1])) --from;
    while (to < name.size() && !is_blank(name[to])) ++to;
    return name.substr(from, to - from);
}

std::vector<std::size_t> letters_of(std::string_view name) {
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k < name.size(); ++k)
        if (!is_blank(name[k])) at.push_back(k);
    return at;
}

}  // namespace

std::string name_differences(std::string_view written, std::string_view meant,
                             const NameEnds& ends) {
    // The bytes other than blanks, which the two names share but for case.
    const std::vector<std::size_t> w = letters_of(written);
    const std::vector<std::size_t> m = letters_of(meant);
    std::string out;
    // Stopping on an empty name also keeps front() and back() below valid.
    if (w.empty() || w.size() != m.size()) return out;
    bool other_case = false;
    for (std::size_t k = 0; k < w.size(); ++k) {
        // Nothing has been added to `out` yet, so a mismatch returns the empty string even after a
        // case difference was seen.
        if (lower(written[w[k]]) != lower(meant[m[k]])) return out;
        other_case |= written[w[k]] != meant[m[k]];
    }
    if (other_case) out += ", in other letter case";
    // The blanks between each two of them, as meant and as written.
    for (std::size_t k = 0; k + 1 < w.size(); ++k) {
        // The run strictly between two neighbouring letters: with letters at 3 and 6 it starts at
        // 4 and is 2 long, and neighbours at 3 and 4 give an empty run.
        const std::string_view wrote = written.substr(w[k] + 1, w[k + 1] - w[k] - 1);
        const std::string_view run = meant.substr(m[k] + 1, m[k + 1] - m[k] - 1);
        if (wrote == run) continue;
        const std::string has = wrote.empty() ? std::string("none") : blank_words(wrote);
        if (run.empty()) {
            out += ", with no blank inside \"" + std::string(word_at(meant, m[k])) +
                   "\" where the line has " + has;
            continue;
        }
        out += ", with ";
        out += run == " " ? std::string("one blank") : blank_words(run);
        out += " between \"" + std::string(word_at(meant, m[k])) + "\" and \"" +
               std::string(word_at(meant, m[k + 1])) + "\" where the line has " + has;
    }
    const std::size_t lead = w.front();
    // "Post amplifier " has 15 bytes and its last letter at 13, which leaves 15 - 1 - 13 = 1
    // trailing blank.
    const std::size_t trail = written.size() - 1 - w.back();
    const std::size_t blanks = lead + trail;
    if (blanks > 0) {
        out += blanks > 1 ? ", without the blanks" : ", without the blank";
        if (lead > 0) out += std::string(" ") + ends.before;
        if (lead > 0 && trail > 0) out += " and";
        if (trail > 0) out += std::string(" ") + ends.after;
    }
    return out;
}

}  // namespace vantrel
