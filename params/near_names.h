#pragma once
// Names a settings file gives that are another name but for ASCII letter
// case and blanks (spaces, tabs): a setting's key written "post amplifier",
// "Post  amplifier" or "Post amplifier " (a blank before the "="), a
// section written "[stereo]" or "[ Stereo]". A settings file is matched
// exactly, so such a line names nothing; the reader tells it with the name
// it nearly is and every way the two differ.

#include <string>
#include <string_view>

namespace vantrel {

// A name folded: ASCII letters in lower case, the blanks at its ends left
// out and each run of blanks inside it one space. Two names that fold alike
// differ only in case and blanks.
std::string folded_name(std::string_view name);

// A name with its blanks set aside: ASCII letters in lower case and every
// blank left out, inside it too. Two section names that fold alike so
// differ only in case and blanks ("[FinalLimiter]" for "[Final Limiter]").
std::string blanks_set_aside(std::string_view name);

// A run of blanks in words: "a blank", "2 blanks", "a tab", "a blank and a
// tab".
std::string blank_words(std::string_view run);

// What the blanks at a name's ends are told as: "before it" and "before
// '='" for a key, "after '['" and "before ']'" for a section.
struct NameEnds {
    const char* before;
    const char* after;
};

// How `written` differs from `meant`, a name without blanks at its ends
// that is the same once blanks are set aside: each difference as ", " and
// its words, in the order letter case ("in other letter case"), the blanks
// inside, from the first to the last ("with one blank between "Post" and
// "amplifier" where the line has 2 blanks", "... a tab", "... none"; "with
// no blank inside "Limiter" where the line has a blank") and the blanks at
// the ends ("without the blank before it and before '='"); empty when the
// two are the same, or are not the same but for case and blanks.
std::string name_differences(std::string_view written, std::string_view meant,
                             const NameEnds& ends);

}  // namespace vantrel
