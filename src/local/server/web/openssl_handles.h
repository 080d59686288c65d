/*
 * Wraps OpenSSL's raw pointers in handles that carry their release function, and turns a null or
 * zero result into one exception. The PEM readers parse through a memory BIO that lasts for the
 * one call.
 */
#pragma once

/// Ownership of OpenSSL's objects, and their PEM form.

#include <openssl/pem.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tussel::openssl {

template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

inline void Check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("Unable to make or read the server's certificates.");
    }
}

template <class T> Owned<T> Own(T* object, void (*release)(T*)) {
    Check(object != nullptr);
    return {object, release};
}

// The BIO reads the text in place without copying it, so the string must outlive the handle.
inline Owned<BIO> Reading(const std::string& text) {
    return Own(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free_all);
}

inline Owned<X509> ReadCertificate(const std::string& pem) {
    return Own(PEM_read_bio_X509(Reading(pem).get(), nullptr, nullptr, nullptr), X509_free);
}

inline Owned<EVP_PKEY> ReadPrivateKey(const std::string& pem) {
    return Own(PEM_read_bio_PrivateKey(Reading(pem).get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
}

} // namespace tussel::openssl
