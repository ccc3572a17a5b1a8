#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/Text.h"

namespace pelmo {

/// How the connection to the mail server is protected. There is no choice that leaves it in the clear.
enum class MailSecurity : std::uint8_t {
    kStartTls,  ///< Usually on port 587.
    kTls,       ///< From the first byte, usually on port 465.
};

struct MailAttachment {
    Text Name;  ///< Also its description.
    std::string Content;
};

/// Composes one message at a time and sends it by SMTP. The server's certificate and name are always checked.
class TOrvoMail {
public:
    Text Host;
    int Port = 587;
    MailSecurity Security = MailSecurity::kStartTls;
    Text ArquivoCA;  ///< PEM file of authorities to trust besides the system's.
    std::chrono::milliseconds TimeOut = std::chrono::minutes(2);  ///< For the whole sending.
    Text Username;                                                ///< Empty when the server wants no login.
    Text Password;
    Text From;
    Text FromName;
    bool IsHTML = false;

    Lines To;  ///< Bare addresses, as are the copies.
    Lines CC;
    Text Subject;
    Lines Body;     ///< The HTML text; sent only with `IsHTML`.
    Lines AltBody;  ///< The plain text.
    std::vector<MailAttachment> Attachments;

    TOrvoMail() = default;
    TOrvoMail(const TOrvoMail&) = delete;
    TOrvoMail& operator=(const TOrvoMail&) = delete;

    /// Empties the message; the settings stay.
    void Clear();
    /// Reads the file now and attaches it inline, under its name without the directory.
    void AddAttachment(TextView path);
    /// Raises unless the server takes the message for every recipient.
    void Send() const;

    /// A reference that empties itself when this component is destroyed.
    std::weak_ptr<TOrvoMail> Watch() { return self_; }

private:
    std::shared_ptr<TOrvoMail> self_{this, [](TOrvoMail*) {}};
};

}  // namespace pelmo
