#pragma once

#include <chrono>
#include <string>

#include "platform/text/Text.h"

/// Values of mail header lines, in 7-bit form and folded so that no line grows too long.
namespace pelmo {

/// Free text such as a subject: as it stands when short and plain, else as encoded words (RFC 2047).
std::string MailText(TextView text);
/// "filename" as a parameter of Content-Disposition, with the ";" before it (RFC 2231).
std::string MailFileNameParameter(TextView name);
/// The address, trimmed. Raises when it is not one bare address.
std::string MailAddress(TextView address);
/// An address with the name shown for it, which may be empty.
std::string MailSender(TextView address, TextView name);
std::string MailDate(std::chrono::system_clock::time_point moment);
/// A new, unique identifier in the sender's domain.
std::string MailMessageId(TextView sender);

}  // namespace pelmo
