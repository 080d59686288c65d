/*
 * Makes P-256 keys and X.509 certificates with OpenSSL and returns them as PEM text. The two
 * public functions choose only a name and extensions, and Certify does the rest: it makes a key,
 * fills in the certificate, signs it and writes both out. An authority is signed with its own new
 * key, a server certificate with the key read back from the authority's PEM. A failed step throws
 * through Check or Own, and the owning handles free whatever was made before it.
 */
#include "local/server/web/certificates.h"

#include "base/digest.h"
#include "local/server/web/openssl_handles.h"

#include <openssl/x509v3.h>

namespace tussel {
namespace {

using namespace openssl;

constexpr long DAY = 24 * 60 * 60;
// In seconds: 630,720,000, which still fits a long of 32 bits. Leap days are not counted, so it
// falls some five days short of twenty calendar years.
constexpr long LIFETIME = 20 * 365 * DAY;
constexpr int SERIAL_BYTES = 16;

struct Extension {
    int Id;
    std::string Value;
};

void SetRandomSerial(X509* certificate) {
    // BN_bin2bn copies the random bytes, which live only until the end of this statement.
    const auto serial = Own(BN_bin2bn(SecureRandomBytes(SERIAL_BYTES).data(), SERIAL_BYTES, nullptr), BN_free);
    Check(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)));
}

void AddExtensions(X509* certificate, X509* issuer, const std::vector<Extension>& extensions) {
    X509V3_CTX context{};
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    for (const Extension& wanted : extensions) {
        // The value is in the syntax of OpenSSL's configuration files, where a leading "critical,"
        // marks the extension as critical. One that cannot be parsed gives null, and so an
        // exception from Own.
        const auto made =
            Own(X509V3_EXT_conf_nid(nullptr, &context, wanted.Id, wanted.Value.c_str()), X509_EXTENSION_free);
        // The certificate takes a copy, so the extension made here is still ours to free. -1
        // appends it.
        Check(X509_add_ext(certificate, made.get(), -1));
    }
}

template <class Write> std::string PemText(Write write) {
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free_all);
    Check(write(memory.get()));
    char* text = nullptr;
    // The text belongs to the BIO and has no terminating zero, so it is copied by its length
    // before the BIO is freed.
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

/// Without an issuer, the certificate signs itself.
CertifiedKey Certify(const std::string& name, const std::vector<Extension>& extensions, X509* issuer,
                     EVP_PKEY* issuerKey) {
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto owned = Own(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509* signer = issuer ? issuer : certificate;

    Check(X509_set_version(certificate, X509_VERSION_3));
    SetRandomSerial(certificate);
    // Dated back, for clients whose clocks are a little behind.
    Check(X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY));
    Check(X509_gmtime_adj(X509_getm_notAfter(certificate), LIFETIME));
    Check(X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_UTF8, AsBytes(name).data(),
                                     static_cast<int>(name.size()), -1, 0));
    // This copies the signer's subject, so for a certificate that signs itself it has to come
    // after the name entry above.
    Check(X509_set_issuer_name(certificate, X509_get_subject_name(signer)));
    Check(X509_set_pubkey(certificate, key.get()));
    AddExtensions(certificate, signer, extensions);
    // The signature covers all that was set above, so it comes last: a later change to the
    // certificate would make it invalid.
    Check(X509_sign(certificate, issuer ? issuerKey : key.get(), EVP_sha256()));

    return {PemText([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }), PemText([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

std::string AlternativeNames(const std::vector<std::string>& hosts) {
    std::string names;
    for (const std::string& host : hosts) {
        const Owned<ASN1_OCTET_STRING> address(a2i_IPADDRESS(host.c_str()), ASN1_OCTET_STRING_free);
        names += names.empty() ? "" : ",";
        names += (address ? "IP:" : "DNS:") + host;
    }
    return names;
}

} // namespace

CertifiedKey MakeCertificateAuthority() {
    // With a path length of 0, the authority can sign certificates for servers but no further
    // authority beneath it.
    const std::vector<Extension> extensions{{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
                                            {NID_key_usage, "critical,keyCertSign"}};
    // With a name of its own, a client that trusts another server's authority is told so in plain words.
    return Certify("Tussel local authority " + ToHex(SecureRandomBytes(4)), extensions, nullptr, nullptr);
}

CertifiedKey IssueServerCertificate(const CertifiedKey& authority, const std::vector<std::string>& hosts) {
    const std::vector<Extension> extensions{{NID_ext_key_usage, "serverAuth"},
                                            {NID_subject_alt_name, AlternativeNames(hosts)}};
    // Both handles are temporaries that live until Certify has returned, which is as long as it
    // uses the raw pointers.
    return Certify("Tussel local server", extensions, ReadCertificate(authority.Certificate).get(),
                   ReadPrivateKey(authority.PrivateKey).get());
}

} // namespace tussel
