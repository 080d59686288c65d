#pragma once

#include "base/files.h"

#include <functional>
#include <memory>
#include <variant>

namespace tussel {

using SqlValue = std::variant<std::int64_t, std::string>;

struct SqlRow {
    std::vector<SqlValue> Columns;

    template <class Number = std::int64_t> Number Get(int column) const {
        return static_cast<Number>(std::get<std::int64_t>(Columns.at(column)));
    }
    const std::string& Text(int column) const { return std::get<std::string>(Columns.at(column)); }
};

/// The backend's tables, in a file that only its owner can read. Statements are literals, and values are always bound.
/// One thread at a time.
class Database {
public:
    using Values = std::initializer_list<SqlValue>;

    explicit Database(const Path& file);
    ~Database();

    /// All that `work` changes is stored, or, if it throws, none of it.
    void Transact(const std::function<void()>& work);

    std::vector<SqlRow> Query(const char* sql, Values values = {});
    std::optional<SqlRow> First(const char* sql, Values values);
    /// Returns how many rows it changed.
    int Execute(const char* sql, Values values);
    /// Returns the new row's id.
    std::int64_t Insert(const char* sql, Values values);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace tussel
