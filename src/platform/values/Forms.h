#pragma once

#include "platform/text/Text.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

// The forms in which a user types values, in the user's own settings. A value that lacks its form raises an
// `Exception` that says only what it lacks, with an example in those settings ("não é uma data válida como
// 31/12/2027"), so that the INI form and the exported functions can each put in front of it where the value came from.
namespace pelmo {

/// A date in the user's short date format.
TDateTime DateOfForm(TextView text);
/// A number with the user's decimal separator: no thousands separator, no exponent.
double NumberOfForm(TextView text);
/// The same, as an amount to four decimals.
Currency AmountOfForm(TextView text);
/// `True` or `False` in any letter case, or a number: 0 is false.
bool BooleanOfForm(TextView text);

/// A value as a message quotes it: its first 100 characters, and "…" when there were more. A message goes into a
/// message box, and a value of 100 kB sent by mistake must not fill the screen or hide what to mend.
Text Abridged(TextView value);
/// The same between double quotes: `"1234-Z"`.
Text Quoted(TextView value);

// An amount of a title is never below zero: a negative one is refused as such, not blamed on a field's size.
Currency NonNegative(Currency amount);
double NonNegative(double amount);

}  // namespace pelmo
