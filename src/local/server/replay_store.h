#pragma once

#include "base/files.h"
#include "local/server/web/web_host.h"
#include "net/http/object_store.h"

namespace tussel {

/// One bucket of the object store that holds recorded matches, addressed by its own host name.
struct ReplayBucket {
    std::string Name;
    /// The bucket's host as clients send it, with the port.
    std::string Host;
    std::string Region;
    ObjectStore::KeyPair Keys;
    /// Every file in it, below it too, is an object; nothing outside it is.
    Path Folder;
};

/// Stands in for the replay bucket. It answers the requests for its host only: a GET of "/" lists the objects in
/// ascending order of key, and a GET of "/key" sends that object. A request without a good signature of the bucket's
/// key pair gets 403.
WebService ReplayStore(ReplayBucket bucket);

} // namespace tussel
