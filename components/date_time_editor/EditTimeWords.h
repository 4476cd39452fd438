// The word analysis of the date/time editor: which word of the formatted text the caret is in,
// and which part of the value that word shows. These are functions of the format, the value and
// the caret, so that they can be used and tested without a control; TEditTime's methods of the
// same names call them with its own state. Texts of any length are handled.
//
// A word is a maximal run of word characters and may be empty (between two adjacent
// separators). The separators are the codes 1 to 47, 58 to 64 and 91 to 96: control characters,
// the blank and the ASCII punctuation below "0", between "9" and "A" and between "Z" and "a".
// Digits, letters and the codes 0, 123 to 255 are word characters.
//
// Texts come from FormatDateTime under the process-wide FormatSettings.
#pragma once

#include "components/date_time_editor/EditTimeValues.h"

namespace edit_time {

bool IsSeparator(unsigned char Ch);

// The number of separators among the first Caret characters of Text (all of them when Caret
// lies beyond its end).
int GetWortIndex(const AnsiString& Text, int Caret);
// Word number N of Text: the text behind its N-th separator up to the next one. Empty when Text
// holds fewer than N separators, when a separator follows at once, or when N is negative.
AnsiString GetWortAusFormat(const AnsiString& Text, int N);
// Word number N of the value's text under Format.
AnsiString GetWortAusFormat(const AnsiString& Format, TDateTime Value, int N);

// Where the value's date lies within a leap year: 0 not a leap year; -1 a leap year, January to
// 28 February; 2 a leap year, 29 February; 1 a leap year, March to December.
int holeJahrestageAbschnitt(TDateTime Value);

// |K| + 1 times: a day later (earlier when K < 0), and on day by day until the day number is
// that of Value again. The time of day stays. K = 1 from 15 January gives 15 March.
TDateTime ChangeMonth(TDateTime Value, int K);

// The part of the value that the word under the caret shows, found by probing: the value is
// moved by one unit at a time and the word watched for a change. A word that does not begin
// with a digit is compared with the month and weekday names; one that is neither (an AM/PM
// marker, literal text, the empty word) keeps Previous.
CHANGE_TYP GetCHTyp(const AnsiString& Format, TDateTime Value, int Caret, CHANGE_TYP Previous);

}  // namespace edit_time
