#pragma once

// ASBACE, the association of the state banks, gave its members one free field: a key closed by two check digits.

#include "platform/text/Text.h"

namespace pelmo {

/// The key's two check digits: modulo 10, then modulo 11. Raises for a character that is no digit.
Text DigitosASBACE(TextView chave);
/// The key followed by them.
Text ComDigitosASBACE(TextView chave);

}  // namespace pelmo
