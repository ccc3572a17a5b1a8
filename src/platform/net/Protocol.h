#pragma once

#include <string>

#include "platform/text/Text.h"

/// Rules for text that goes into a URL or a header line, shared by HTTP and mail.
namespace pelmo {

/// The text in UTF-8 with everything but letters, digits and "-._~" written as %XX.
Text UrlEncode(TextView text);

/// Raises when the text could end its header line and start another. The message names `what`, never the text, which
/// may be a secret.
void RequireSingleLine(TextView text, TextView what);

/// Raises, naming the setting, unless `host` is a bare host name or address, with or without a port.
void RequireHost(TextView host, TextView setting);

}  // namespace pelmo
