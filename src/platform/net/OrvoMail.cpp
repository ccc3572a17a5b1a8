#include "platform/net/OrvoMail.h"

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
        AddPart(mime, "text/plain; charset=utf-8", ToUtf8(JoinLines(mail.AltBody)));
    };
    if (!mail.IsHTML) return addPlain(message);

    Mime alternatives = NewMime(transfer);
    addPlain(alternatives);
    AddPart(alternatives, "text/html; charset=utf-8", ToUtf8(JoinLines(mail.Body)));
    curl_mimepart* part = curl_mime_addpart(message.get());
    CheckCurl(curl_mime_type(part, "multipart/alternative"));
    CheckCurl(curl_mime_subparts(part, alternatives.release()));
}

void AddFile(const Mime& message, const MailAttachment& file) {
    // Some readers take the file's name from the content type alone.
    const std::string name = MailText(file.Name);
    curl_mimepart* part = AddPart(message, ContentTypeOf(file.Name) + ";\r\n name=\"" + name + '"', file.Content);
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
/// words tell what to do.
class ServerReply {
public:
    void Watch(CurlTransfer& transfer) {
        transfer.Set(CURLOPT_DEBUGFUNCTION, Collect);
        transfer.Set(CURLOPT_DEBUGDATA, this);
        transfer.Set(CURLOPT_VERBOSE, 1L);
    }
    /// The last reply with a code of 4 or 5, whole; empty when there was none. The goodbye may follow it.
    const std::string& Refusal() const { return refusal_; }

private:
    static int Collect(CURL*, curl_infotype type, char* data, std::size_t size, void* target) noexcept {
        if (type != CURLINFO_HEADER_IN) return 0;
        ServerReply& reply = *static_cast<ServerReply*>(target);
        std::string_view line(data, size);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        try {
            if (reply.complete_) reply.text_.clear();
            reply.text_.append(reply.text_.empty() ? "" : " ").append(line);
            reply.complete_ = line.size() < 4 || line[3] != '-';  // "451-" goes on, "451 " ends
            if (reply.complete_ && (reply.text_[0] == '4' || reply.text_[0] == '5')) reply.refusal_ = reply.text_;
        } catch (...) {
        }
        return 0;
    }

    std::string text_;
    std::string refusal_;
    bool complete_ = true;
};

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

    const char* scheme = Security == MailSecurity::kTls ? "smtps" : "smtp";
    CurlTransfer transfer(FromUtf8(scheme) + u"://" + Host + u":" + IntToStr(Port), scheme, TimeOut, ArquivoCA);
    transfer.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!Username.empty()) {
        transfer.SetText(CURLOPT_USERNAME, Username);
        transfer.SetText(CURLOPT_PASSWORD, Password);
    }
    transfer.Set(CURLOPT_MAIL_FROM, MailAddress(From).c_str());
    transfer.Set(CURLOPT_MAIL_RCPT, recipients.Get());
    transfer.Set(CURLOPT_HTTPHEADER, headers.Get());

    const Mime message = NewMime(transfer);
    AddText(message, *this, transfer);
    for (const MailAttachment& file : Attachments) AddFile(message, file);
    transfer.Set(CURLOPT_MIMEPOST, message.get());

    ServerReply reply;
    reply.Watch(transfer);
    if (const CURLcode code = transfer.Perform(); code != CURLE_OK) {
        const std::string& refusal = code == CURLE_WEIRD_SERVER_REPLY ? reply.Refusal() : std::string();
        throw Exception(u"Falha no envio do e-mail: " +
                        (refusal.empty() ? transfer.Describe(code) : FromUtf8(refusal)));
    }
}

}  // namespace pelmo
