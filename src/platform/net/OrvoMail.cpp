#include "platform/net/OrvoMail.h"

#include <algorithm>
#include <new>

#include "platform/Exception.h"
#include "platform/files/Files.h"
#include "platform/net/Curl.h"
#include "platform/net/MailHeaders.h"
#include "platform/net/Protocol.h"

namespace pelmo {
namespace {

using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

Mime NewMime(const CurlTransfer& transfer) {
    Mime mime(curl_mime_init(transfer.Handle()), curl_mime_free);
    if (!mime) throw std::bad_alloc();
    return mime;
}

/// Text with every line ended by CR LF, as a text part must be before it is encoded (RFC 2045 6.8): a lone LF or CR
/// would come out of the reader's decoding as something else than a line break.
std::string WithCrLf(std::string_view text) {
    std::string lines;
    lines.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            lines += c;
        }
    }
    return lines;
}

curl_mimepart* AddPart(const Mime& mime, const std::string& type, const std::string& content) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    CheckCurl(curl_mime_type(part, type.c_str()));
    CheckCurl(curl_mime_data(part, content.data(), content.size()));
    CheckCurl(curl_mime_encoder(part, "base64"));
    return part;
}

std::string ContentTypeOf(TextView fileName) {
    constexpr std::pair<TextView, const char*> kTypes[] = {
        {u".pdf", "application/pdf"}, {u".html", "text/html"}, {u".htm", "text/html"},   {u".xml", "application/xml"},
        {u".txt", "text/plain"},      {u".jpg", "image/jpeg"}, {u".jpeg", "image/jpeg"}, {u".png", "image/png"},
    };
    for (const auto& [extension, type] : kTypes) {
        if (SameText(RightText(fileName, static_cast<int>(extension.size())), extension)) return type;
    }
    return "application/octet-stream";
}

void AddText(const Mime& message, const TOrvoMail& mail, const CurlTransfer& transfer) {
    const auto addPlain = [&](const Mime& mime) {
        AddPart(mime, "text/plain; charset=utf-8", WithCrLf(ToUtf8(JoinLines(mail.AltBody))));
    };
    if (!mail.IsHTML) return addPlain(message);

    Mime alternatives = NewMime(transfer);
    addPlain(alternatives);
    AddPart(alternatives, "text/html; charset=utf-8", WithCrLf(ToUtf8(JoinLines(mail.Body))));
    curl_mimepart* part = curl_mime_addpart(message.get());
    CheckCurl(curl_mime_type(part, "multipart/alternative"));
    CheckCurl(curl_mime_subparts(part, alternatives.release()));
}

void AddFile(const Mime& message, const MailAttachment& file) {
    // Some readers take the file's name from the content type alone.
    const std::string name = MailText(file.Name);
    std::string type = ContentTypeOf(file.Name);
    const bool text = type.starts_with("text/");
    // A text without its charset is read as US-ASCII (RFC 2046 4.1.2), so every text goes as UTF-8: the slips' HTML
    // is, and a host's file that is not is in the code page of the system's files.
    if (text) type += "; charset=utf-8";
    const std::string content = !text                       ? std::string()
                                : TryFromUtf8(file.Content) ? WithCrLf(file.Content)
                                                            : WithCrLf(ToUtf8(FromAnsi(file.Content)));
    curl_mimepart* part = AddPart(message, type + ";\r\n name=\"" + name + '"', text ? content : file.Content);
    CurlList headers;
    headers.Add("Content-Disposition: inline" + MailFileNameParameter(file.Name));
    headers.Add("Content-Description: " + name);
    CheckCurl(curl_mime_headers(part, headers.Release(), 1));
}

CurlList MessageHeaders(const TOrvoMail& mail) {
    CurlList headers;
    const auto addAddresses = [&](std::string line, const Lines& addresses) {
        for (const Text& address : addresses)
            line += (&address == &addresses[0] ? " " : ",\r\n ") + MailAddress(address);
        if (!addresses.empty()) headers.Add(line);
    };
    headers.Add("Date: " + MailDate(std::chrono::system_clock::now()));
    headers.Add("Message-ID: " + MailMessageId(mail.From));
    headers.Add("From: " + MailSender(mail.From, mail.FromName));
    addAddresses("To:", mail.To);
    addAddresses("Cc:", mail.CC);
    RequireSingleLine(mail.Subject, u"assunto");
    headers.Add("Subject: " + MailText(mail.Subject));
    return headers;
}

CurlList Recipients(const TOrvoMail& mail) {
    CurlList recipients;
    for (const Lines* addresses : {&mail.To, &mail.CC}) {
        for (const Text& address : *addresses) recipients.Add(MailAddress(address));
    }
    if (!recipients.Get()) throw Exception(u"Nenhum destinatário informado");
    return recipients;
}

/// The server's replies. libcurl names some refusals only by their step, such as the message's, where the server's own
/// words tell what to do; and it does not say which recipient the server refused.
class ServerReply {
public:
    void Watch(CurlTransfer& transfer) {
        transfer.Set(CURLOPT_DEBUGFUNCTION, Collect);
        transfer.Set(CURLOPT_DEBUGDATA, this);
        transfer.Set(CURLOPT_VERBOSE, 1L);
    }
    /// The last reply with a code of 4 or 5, whole; empty when there was none. The goodbye may follow it.
    const std::string& Refusal() const { return refusal_; }
    /// The address of the recipient that the server refused; empty when it refused none.
    const std::string& RefusedRecipient() const { return refusedRecipient_; }
    /// Whether the server's last greeting offered addresses in UTF-8 (RFC 6531).
    bool OffersSmtpUtf8() const { return smtpUtf8_; }

private:
    static int Collect(CURL*, curl_infotype type, char* data, std::size_t size, void* target) noexcept {
        if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT) return 0;
        ServerReply& reply = *static_cast<ServerReply*>(target);
        std::string_view line(data, size);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        try {
            type == CURLINFO_HEADER_OUT ? reply.Sent(line) : reply.Received(line);
        } catch (...) {
        }
        return 0;
    }

    void Sent(std::string_view command) {
        command_ = command;
        if (StartsWithCommand("EHLO")) smtpUtf8_ = false;  // after STARTTLS the server greets anew
    }

    void Received(std::string_view line) {
        if (complete_) text_.clear();
        text_.append(text_.empty() ? "" : " ").append(line);
        complete_ = line.size() < 4 || line[3] != '-';  // "451-" goes on, "451 " ends
        // "250-SMTPUTF8", a line of the greeting's list of extensions
        if (StartsWithCommand("EHLO") && line.starts_with("250") && StartsWithNoCase(line.substr(4), "SMTPUTF8") &&
            (line.size() == 12 || line[12] == ' ')) {
            smtpUtf8_ = true;
        }
        if (!complete_ || (text_[0] != '4' && text_[0] != '5')) return;
        refusal_ = text_;
        if (StartsWithCommand("RCPT TO:")) {
            std::string_view address = std::string_view(command_).substr(8);
            if (address.starts_with('<')) address = address.substr(1, address.find('>') - 1);
            refusedRecipient_ = address;
        }
    }

    static bool StartsWithNoCase(std::string_view text, std::string_view start) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        return text.size() >= start.size() && std::ranges::equal(text.substr(0, start.size()), start, {}, upper);
    }
    bool StartsWithCommand(std::string_view name) const { return StartsWithNoCase(command_, name); }

    std::string command_;
    std::string text_;
    std::string refusal_;
    std::string refusedRecipient_;
    bool complete_ = true;
    bool smtpUtf8_ = false;
};

/// A connection to the server, logged in, that sends nothing until it is told what.
void Connect(CurlTransfer& transfer, const TOrvoMail& mail) {
    transfer.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!mail.Username.empty()) {
        transfer.SetText(CURLOPT_USERNAME, mail.Username);
        transfer.SetText(CURLOPT_PASSWORD, mail.Password);
    }
}

const char* Scheme(const TOrvoMail& mail) {
    return mail.Security == MailSecurity::kTls ? "smtps" : "smtp";
}

Text ServerUrl(const TOrvoMail& mail) {
    return FromUtf8(Scheme(mail)) + u"://" + mail.Host + u":" + IntToStr(mail.Port);
}

[[noreturn]] void Fail(const CurlTransfer& transfer, CURLcode code, const ServerReply& reply) {
    if (!reply.RefusedRecipient().empty()) {
        throw Exception(u"Falha no envio do e-mail: o servidor recusou o destinatário " +
                        FromUtf8(reply.RefusedRecipient()) + u": " + FromUtf8(reply.Refusal()));
    }
    const std::string& refusal = code == CURLE_WEIRD_SERVER_REPLY ? reply.Refusal() : std::string();
    throw Exception(u"Falha no envio do e-mail: " + (refusal.empty() ? transfer.Describe(code) : FromUtf8(refusal)));
}

/// The first address of the message with a character outside ASCII, which only a server that offers SMTPUTF8 may be
/// given (RFC 6531 3.2): to any other it would go as raw bytes that it is free to read as something else.
const Text* FirstInternationalAddress(const TOrvoMail& mail) {
    const auto international = [](const Text& address) {
        return std::ranges::any_of(address, [](char16_t c) { return c > u'~'; });
    };
    if (international(mail.From)) return &mail.From;
    for (const Lines* addresses : {&mail.To, &mail.CC}) {
        const auto found = std::ranges::find_if(*addresses, international);
        if (found != addresses->end()) return &*found;
    }
    return nullptr;
}

/// Raises, naming the address, unless the server offers SMTPUTF8. Asked on a connection of its own that logs in and
/// sends nothing: libcurl says SMTPUTF8 by itself to a server that offers it, and to one that does not it would send
/// the address as it stands.
void RequireSmtpUtf8(const TOrvoMail& mail, TextView address) {
    CurlTransfer transfer(ServerUrl(mail), Scheme(mail), mail.TimeOut, mail.ArquivoCA);
    Connect(transfer, mail);
    transfer.Set(CURLOPT_CONNECT_ONLY, 1L);
    ServerReply reply;
    reply.Watch(transfer);
    if (const CURLcode code = transfer.Perform(); code != CURLE_OK) Fail(transfer, code, reply);
    if (!reply.OffersSmtpUtf8()) {
        throw Exception(u"Endereço de e-mail " + address +
                        u": o servidor de e-mail não aceita endereços com acentos ou letras fora do ASCII (SMTPUTF8)");
    }
}

}  // namespace

void TOrvoMail::Clear() {
    for (Lines* lines : {&To, &CC, &Body, &AltBody}) lines->clear();
    Subject.clear();
    Attachments.clear();
}

void TOrvoMail::AddAttachment(TextView path) {
    Attachments.push_back({ExtractFileName(path), ReadAllBytes(path)});
}

void TOrvoMail::Send() const {
    RequireHost(Host, u"Host");
    if (From.empty()) throw Exception(u"Configuração não informada: From");
    const CurlList recipients = Recipients(*this);
    const CurlList headers = MessageHeaders(*this);
    if (const Text* address = FirstInternationalAddress(*this)) RequireSmtpUtf8(*this, *address);

    CurlTransfer transfer(ServerUrl(*this), Scheme(*this), TimeOut, ArquivoCA);
    Connect(transfer, *this);
    transfer.Set(CURLOPT_MAIL_FROM, MailAddress(From).c_str());
    transfer.Set(CURLOPT_MAIL_RCPT, recipients.Get());
    transfer.Set(CURLOPT_HTTPHEADER, headers.Get());

    const Mime message = NewMime(transfer);
    AddText(message, *this, transfer);
    for (const MailAttachment& file : Attachments) AddFile(message, file);
    transfer.Set(CURLOPT_MIMEPOST, message.get());

    ServerReply reply;
    reply.Watch(transfer);
    if (const CURLcode code = transfer.Perform(); code != CURLE_OK) Fail(transfer, code, reply);
}

}  // namespace pelmo
