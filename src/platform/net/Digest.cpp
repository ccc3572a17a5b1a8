#include "platform/net/Digest.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "platform/Exception.h"

namespace pelmo {

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(digest.data());
    if (EVP_Digest(bytes.data(), bytes.size(), out, nullptr, EVP_sha256(), nullptr) != 1) {
        throw Exception(u"Falha ao calcular o hash SHA-256");
    }
    return digest;
}

}  // namespace pelmo
