#include "platform/net/Protocol.h"

#include <algorithm>

#include "platform/Exception.h"

namespace pelmo {
namespace {

bool IsUnreserved(char16_t c) {
    return IsAlphanumeric(c) || TextView(u"-._~").find(c) != TextView::npos;
}

}  // namespace

Text UrlEncode(TextView text) {
    constexpr TextView kHex = u"0123456789ABCDEF";
    Text encoded;
    for (const char c : ToUtf8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        encoded += IsUnreserved(byte) ? Text(1, byte) : Text{u'%', kHex[byte >> 4], kHex[byte & 0xF]};
    }
    return encoded;
}

void RequireSingleLine(TextView text, TextView what) {
    if (std::ranges::any_of(text, [](char16_t c) { return c == u'\r' || c == u'\n' || c == u'\0'; })) {
        throw Exception(u"Quebra de linha não permitida em " + what);
    }
}

void RequireHost(TextView host, TextView setting) {
    if (host.empty()) throw Exception(u"Configuração não informada: " + setting);
    const auto allowed = [](char16_t c) { return IsUnreserved(c) || c == u':' || c == u'[' || c == u']'; };
    if (!std::ranges::all_of(host, allowed)) {
        throw Exception(u"Configuração inválida: " + setting + u" deve conter apenas o nome do servidor");
    }
}

}  // namespace pelmo
