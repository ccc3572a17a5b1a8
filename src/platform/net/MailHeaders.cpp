#include "platform/net/MailHeaders.h"

#include <algorithm>
#include <random>
#include <vector>

#include "platform/Exception.h"
#include "platform/net/Protocol.h"
#include "platform/values/DateTime.h"

namespace pelmo {
namespace {

/// Short printable ASCII that neither needs quoting nor looks like an encoded word.
bool IsPlain(TextView text) {
    const auto plain = [](char16_t c) { return c >= u' ' && c <= u'~' && c != u'"' && c != u'\\'; };
    return text.size() <= 60 && std::ranges::all_of(text, plain) && text.find(u"=?") == TextView::npos;
}

/// Pieces of at most `limit` bytes in UTF-8. Readers decode each piece alone, so no character is split.
std::vector<Text> SplitByBytes(TextView text, std::size_t limit) {
    const std::string utf8 = ToUtf8(text);
    std::vector<Text> pieces;
    for (std::string_view rest = utf8; !rest.empty();) {
        std::size_t length = std::min(limit, rest.size());
        while (length < rest.size() && (rest[length] & 0xC0) == 0x80) --length;
        pieces.push_back(FromUtf8(rest.substr(0, length)));
        rest.remove_prefix(length);
    }
    return pieces;
}

}  // namespace

std::string MailText(TextView text) {
    if (IsPlain(text)) return ToUtf8(text);
    std::string words;
    for (const Text& piece : SplitByBytes(text, 39)) {
        if (!words.empty()) words += "\r\n ";
        words += "=?UTF-8?B?" + EncodeBase64(ToUtf8(piece)) + "?=";
    }
    return words;
}

std::string MailFileNameParameter(TextView name) {
    if (IsPlain(name)) return ToUtf8(u"; filename=\"" + name + u"\"");
    Text parameter;
    int index = 0;
    for (const Text& piece : SplitByBytes(name, 18)) {
        parameter += u";\r\n filename*" + IntToStr(index) + (index == 0 ? u"*=UTF-8''" : u"*=") + UrlEncode(piece);
        ++index;
    }
    return ToUtf8(parameter);
}

std::string MailAddress(TextView address) {
    RequireSingleLine(address, u"endereço de e-mail");
    address = Trim(address);
    const auto breaksOut = [](char16_t c) { return c <= u' ' || TextView(u"<>,;").find(c) != TextView::npos; };
    if (address.find(u'@') == TextView::npos || std::ranges::any_of(address, breaksOut)) {
        throw Exception(u"Endereço de e-mail inválido: " + address);
    }
    return ToUtf8(address);
}

std::string MailSender(TextView address, TextView name) {
    if (name.empty()) return MailAddress(address);
    RequireSingleLine(name, u"FromName");
    return (IsPlain(name) ? '"' + ToUtf8(name) + '"' : MailText(name)) + " <" + MailAddress(address) + ">";
}

std::string MailDate(std::chrono::system_clock::time_point moment) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch();
    const TDateTime utc = EncodeDate(1970, 1, 1).AddSeconds(seconds.count());
    const TextView month = MidText(u"JanFebMarAprMayJunJulAugSepOctNovDec", 3 * DecodeDate(utc).Month - 2, 3);
    // A ":" in a picture would become the user's time separator.
    return ToUtf8(FormatDateTime(u"dd ", utc) + month + FormatDateTime(u" yyyy hh", utc) + u":" +
                  FormatDateTime(u"nn", utc) + u":" + FormatDateTime(u"ss", utc) + u" +0000");
}

std::string MailMessageId(TextView sender) {
    std::random_device random;
    std::string id = "<";
    for (int i = 0; i < 4; ++i) id += std::to_string(random());
    const std::string address = MailAddress(sender);
    return id + address.substr(address.rfind('@')) + ">";
}

}  // namespace pelmo
