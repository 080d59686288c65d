/*
 * Wraps one SQLite connection for the backend. Opening it creates the file if needed and runs the
 * schema. After that, First, Execute and Insert all go through Query, which prepares a statement
 * once, binds the values, collects the rows and resets the statement. Execute and Insert then ask
 * the connection what the last statement did, so nothing may run on it in between. Transact puts
 * one transaction around the calls that its work makes.
 */
#include "local/server/backend/database.h"

#include "base/scope_exit.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>

namespace tussel {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

/// Times are Unix milliseconds.
constexpr const char* SCHEMA = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
BEGIN;
CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE, name TEXT NOT NULL,
    tier INTEGER NOT NULL DEFAULT 1, avatar INTEGER NOT NULL DEFAULT 1, most_trophies INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS sessions (
    id INTEGER PRIMARY KEY, player INTEGER NOT NULL, key_digest TEXT NOT NULL, client_version INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS items (
    id INTEGER PRIMARY KEY, player INTEGER NOT NULL, category INTEGER NOT NULL, subcategory INTEGER NOT NULL,
    count INTEGER NOT NULL CHECK (count >= 0), seen INTEGER NOT NULL, UNIQUE (player, category, subcategory));
CREATE TABLE IF NOT EXISTS player_data (
    player INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (player, key));
CREATE TABLE IF NOT EXISTS timers (
    player INTEGER NOT NULL, name TEXT NOT NULL, due INTEGER NOT NULL, PRIMARY KEY (player, name));
CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, type INTEGER NOT NULL, value INTEGER NOT NULL,
    created INTEGER NOT NULL, sent INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS queue (
    player INTEGER PRIMARY KEY, session INTEGER NOT NULL, battle_key INTEGER NOT NULL, type INTEGER NOT NULL,
    character INTEGER NOT NULL, joined INTEGER NOT NULL, polled INTEGER NOT NULL, battle INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS battles (id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER NOT NULL, roster TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS seats (
    battle INTEGER NOT NULL, player INTEGER NOT NULL, character INTEGER NOT NULL,
    outcome INTEGER, rewards TEXT, fetched INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (battle, player));
CREATE INDEX IF NOT EXISTS unfetched_seats ON seats (player) WHERE fetched = 0;
COMMIT;
)";

/// The journal takes its permissions from the file, so that has to exist first.
const Path& Prepared(const Path& file) {
    // The connection opens with OPEN_READWRITE alone, which does not create a file. SQLite takes
    // an empty file for a new database.
    if (!std::filesystem::exists(file)) {
        WriteFile(file, "", FileAccess::OwnerOnly);
    }
    return file;
}

SqlRow ReadRow(SQLite::Statement& statement) {
    SqlRow row;
    for (int i = 0; i < statement.getColumnCount(); ++i) {
        const SQLite::Column column = statement.getColumn(i);
        // What is not text is read as an integer, so a NULL, such as the outcome of a seat without
        // one, arrives as 0.
        row.Columns.push_back(column.isText() ? SqlValue(column.getString())
                                              : SqlValue(std::int64_t{column.getInt64()}));
    }
    return row;
}

} // namespace

struct Database::Connection {
    explicit Connection(const Path& file) : File(Prepared(file).string(), SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MS) {
        // Runs at each start; IF NOT EXISTS leaves existing tables and their rows alone.
        File.exec(SCHEMA);
    }

    SQLite::Database File;
    // The key is the address of the SQL text, not its content, so the text has to stay in place
    // for as long as the connection lives. Declared after File so that the statements are
    // destroyed before the database closes.
    std::map<const char*, SQLite::Statement> StatementsByLiteral;
};

Database::Database(const Path& file) {
    try {
        m_connection = std::make_unique<Connection>(file);
    } catch (const SQLite::Exception& failure) {
        throw FileError(file.string() + ": " + failure.what());
    }
}

Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
    // Rolls back in its destructor if the commit was not reached, as when work throws.
    SQLite::Transaction transaction(m_connection->File);
    work();
    transaction.commit();
}

std::vector<SqlRow> Database::Query(const char* sql, Values values) {
    SQLite::Statement& statement =
        m_connection->StatementsByLiteral.try_emplace(sql, m_connection->File, sql).first->second;
    // Also runs when a step throws. tryReset reports failure by its result rather than by an
    // exception, which must not escape during unwinding.
    const ScopeExit reset([&] { statement.tryReset(); });
    int index = 0;
    for (const SqlValue& value : values) {
        std::visit([&](const auto& held) { statement.bind(++index, held); }, value);
    }
    std::vector<SqlRow> rows;
    while (statement.executeStep()) {
        rows.push_back(ReadRow(statement));
    }
    return rows;
}

std::optional<SqlRow> Database::First(const char* sql, Values values) {
    std::vector<SqlRow> rows = Query(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

int Database::Execute(const char* sql, Values values) {
    Query(sql, values);
    // Counts the rows of the last INSERT, UPDATE or DELETE, so the statement has to be one of
    // these. An UPDATE that matches no row gives 0.
    return m_connection->File.getChanges();
}

std::int64_t Database::Insert(const char* sql, Values values) {
    Query(sql, values);
    return m_connection->File.getLastInsertRowid();
}

} // namespace tussel
