#pragma once

/// The server's own certificate authority, which its clients are told to trust.

#include "base/fields.h"

#include <string>
#include <vector>

namespace tussel {

/// Both as PEM text.
struct CertifiedKey {
    std::string Certificate;
    std::string PrivateKey;
};
TUSSEL_FIELDS(CertifiedKey, Certificate, PrivateKey)

CertifiedKey MakeCertificateAuthority();

/// Valid for exactly these host names and IP addresses.
CertifiedKey IssueServerCertificate(const CertifiedKey& authority, const std::vector<std::string>& hosts);

} // namespace tussel
