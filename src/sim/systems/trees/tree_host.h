#pragma once

/// What tasks may reach outside their own tree. Objects go by name. A component shows only the members that code has
/// listed here, since a tree may come from a downloaded replay.

#include <any>
#include <functional>
#include <map>
#include <span>
#include <string>

namespace tussel {

class TreeInstance;

struct TreeComponent {
    struct Member {
        std::function<std::any()> Get;
        /// Empty for a member that is read-only.
        std::function<void(const std::any&)> Set;
    };
    using Members = std::map<std::string, Member, std::less<>>;
    /// Returns an empty value when there is no result.
    using Method = std::function<std::any(std::span<const std::any> arguments)>;

    Members Fields;
    Members Properties;
    std::map<std::string, Method, std::less<>> Methods;
};

class TreeHost {
public:
    virtual ~TreeHost() = default;

    virtual std::span<TreeInstance* const> TreesOn(std::string_view object) = 0;
    virtual bool HasComponentType(std::string_view type) = 0;
    virtual const TreeComponent* FindComponent(std::string_view object, std::string_view type) = 0;
};

} // namespace tussel
