// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <kxcommon/kxcommon_core_export.h>

#include "sqlresult.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace kx {
class SqlDialect;
class SqlDriver;
class DeferredWrites;

// Where a binary value lives: Column of the one row of Table whose KeyColumn holds Key.
struct KXCOMMON_CORE_EXPORT BlobLocation
{
    QString table, column, keyColumn, key;
    // The condition of the row, the key quoted.
    QString where() const;
};

struct KXCOMMON_CORE_EXPORT ConnectionParameters
{
    QString product; // "sqlite", "postgres" or "firebird"
    QString user;
    QString password;
    QString host;
    int port = 0;
    QString database; // file path or database name
    // "?name=value&..." of the connection string, for the client (PostgreSQL: any of libpq's
    // connection options such as sslmode; Firebird: role, connect_timeout).
    QList<std::pair<QString, QString>> options;
};

} // namespace kx

// The one database connection of the application. Every statement runs on its own and is
// committed when it returns, unless a caller has opened a transaction (kx::SqlTransaction); a
// text holding a second statement is refused before it is run.
class KXCOMMON_CORE_EXPORT TCSqlConnection : public QObject
{
    Q_OBJECT

public:
    explicit TCSqlConnection(QObject *parent = nullptr);
    ~TCSqlConnection() override;

    // "sqlite:PATH", "postgres://user:pass@host:port/db?option=value&..." or
    // "firebird://user:pass@host:port/PATH": a URL whose parts may be percent-encoded ("%40" for
    // "@" in a password, "%2F" for "/"), with an IPv6 host in brackets ("[::1]:5432").
    void Open(const QString &connectionString);
    void Close();
    bool Connected() const { return m_driver != nullptr; }
    QString connectionString() const { return m_connectionString; }

    // Runs one statement; throws kx::DatabaseError (no connection, a refused or failing statement).
    kx::SqlResult execute(const QString &sql);
    // The text execute() sends for a statement: the one statement without a closing ";", with
    // the null ordering this product needs so that nulls sort lowest as on the others.
    QString textToSend(const QString &sql) const;
    // Statements sent ahead inside the caller transaction (kx::SqlDriver::sendAhead), each
    // traced and checked as execute() does; collectAhead() waits for them and gives each one's
    // result. Only where the product's client can (sendsAhead()), in a transaction, with no
    // writes waiting.
    bool sendsAhead() const;
    void sendAhead(const QStringList &statements);
    std::vector<kx::SqlResult> collectAhead();
    // Runs a CREATE TRIGGER, whose body holds statements of its own, so it passes the
    // one-statement check; made by the dialect from a table definition, never from values.
    void executeTrigger(const QString &sql);
    // Streams a binary value into or out of a row's column (see kx::SqlDriver); the trace sees
    // the statement with "<Binärdaten>" in place of the bytes.
    void writeBlob(const kx::BlobLocation &at, QIODevice &source);
    bool readBlob(const kx::BlobLocation &at, QIODevice &target);

    // The named lock of the database (see kx::SqlLock). Outside a transaction nested calls
    // count and the outermost unlock frees it; inside one the lock lasts until the transaction
    // ends and several may be held. Returns whether an unlock is owed.
    bool lock(const QString &name);
    void unlock();

    // The caller transaction (see kx::SqlTransaction): the outermost begin starts a database
    // transaction, an inner one sets a savepoint; commit and rollback end the innermost.
    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction() noexcept;
    bool inTransaction() const { return m_transactionDepth > 0; }
    // Whether writes wait to be sent together (kx::DeferredWrites).
    bool deferring() const { return m_deferral != nullptr; }

    // The connection's own listings; system tables are left out.
    QStringList GetTableNames();
    QStringList GetFieldNames(const QString &table);
    QStringList GetIndexNames(const QString &table);
    // The columns of a table as the catalog has them: name and type text of a table definition.
    QList<std::pair<QString, QString>> GetFieldTypes(const QString &table);
    bool tableExists(const QString &table);

    // Product differences; throws when no connection is open.
    const kx::SqlDialect &dialect() const;

    static kx::ConnectionParameters parseConnectionString(const QString &connectionString);

Q_SIGNALS:
    // Every SQL text that is about to reach the database; those of a kx::DeferredWrites scope
    // come, in their order, when it finishes.
    void statementExecuted(const QString &sql);

private:
    friend class kx::DeferredWrites;

    QStringList firstColumn(const QString &sql);
    void trace(const QString &sql);
    // Sends the writes that wait, before a statement that cannot wait (or at the end).
    void sendWaiting(bool atEnd = false);

    QString savepointName() const;

    std::unique_ptr<kx::SqlDriver> m_driver;
    QString m_connectionString;
    int m_lockDepth = 0;
    int m_transactionDepth = 0;
    QStringList m_transactionLocks; // the names locked by the open transaction
    kx::DeferredWrites *m_deferral = nullptr;
};

// The application's connection (the host opens it before calling the package).
extern KXCOMMON_CORE_EXPORT TCSqlConnection *compSqlConnection;

namespace kx {

struct SqlLexis;

// The statement text without a trailing ";"; throws DatabaseError when a second statement
// follows a ";" outside string literals, quoted names and comments, read as the product reads
// them (standard SQL when no lexis is given).
KXCOMMON_CORE_EXPORT QString singleStatement(const QString &sql);
KXCOMMON_CORE_EXPORT QString singleStatement(const QString &sql, const SqlLexis &lexis);

// Holds a named lock of the database while it lives, so that work which reads values and
// writes them back (a stock booking) is not interleaved with the same work of another
// workstation. Outside a transaction the statements inside still commit as they always do;
// inside one the lock is held until the transaction ends. The lock's own statements are not
// part of the trace.
class KXCOMMON_CORE_EXPORT SqlLock
{
public:
    explicit SqlLock(const QString &name, TCSqlConnection *connection = compSqlConnection);
    ~SqlLock();
    SqlLock(const SqlLock &) = delete;
    SqlLock &operator=(const SqlLock &) = delete;

private:
    TCSqlConnection *m_connection;
    bool m_owed;
};

// A caller transaction while it lives: begun when made, committed by commit(), rolled back when
// it ends without (an exception, an early return). Made while another is open it is a
// savepoint of that one, so a failed part can be undone alone. With Outside::Nothing it is a
// savepoint inside an open transaction and does nothing outside one: for a statement whose
// failure is reported and passed over, which must not spoil the caller's transaction (on
// PostgreSQL a failed statement ends every later one of its transaction). The transaction's own
// statements are not part of the trace.
class KXCOMMON_CORE_EXPORT SqlTransaction
{
public:
    enum class Outside { Begin, Nothing };
    explicit SqlTransaction(TCSqlConnection *connection = compSqlConnection, Outside outside = Outside::Begin);
    explicit SqlTransaction(Outside outside)
        : SqlTransaction(compSqlConnection, outside)
    {
    }
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    void commit();
    void rollback() noexcept;

private:
    TCSqlConnection *m_connection;
    bool m_open = false;
};

// Lets a refused statement fail alone inside the open caller transaction: a savepoint where a
// failed statement would end the transaction (PostgreSQL), nothing where the product undoes the
// failed statement by itself and goes on (SQLite, Firebird) or outside a transaction. Each
// statement it guards must be one that either takes effect whole or not at all. Commit when they
// succeeded; otherwise what the savepoint covers is undone.
class KXCOMMON_CORE_EXPORT StatementGuard
{
public:
    explicit StatementGuard(TCSqlConnection *connection = compSqlConnection);
    void commit();

private:
    std::optional<SqlTransaction> m_savepoint;
};

// While it lives, the statements that change rows and give no result (INSERT, UPDATE, DELETE)
// wait and go to the database together as one unit (kx::SqlDriver::executeGroup): at finish(),
// or before the next statement of another kind. All of a unit land or none, and a unit costs one
// round trip where each statement would cost its own. A waiting statement's result is empty.
// The trace holds every text of the scope, in order, until finish(); a scope left without it
// sends nothing that waits and traces nothing. With Units::One a statement of another kind
// after waiting writes throws DeferredWritesBroken instead: the caller counts on one unit, so
// that what it does needs no savepoint to be undone.
class KXCOMMON_CORE_EXPORT DeferredWrites
{
public:
    enum class Units { One, Many };
    explicit DeferredWrites(Units units, TCSqlConnection *connection = compSqlConnection);
    ~DeferredWrites();
    DeferredWrites(const DeferredWrites &) = delete;
    DeferredWrites &operator=(const DeferredWrites &) = delete;

    void finish();

private:
    friend class ::TCSqlConnection;
    static bool deferrable(const QString &statement);

    TCSqlConnection *m_connection;
    Units m_units;
    QStringList m_waiting;
    QStringList m_held;
};

// Deliberately no kx::Error: code that passes over a refused statement must not pass over this.
class KXCOMMON_CORE_EXPORT DeferredWritesBroken : public std::exception
{
public:
    const char *what() const noexcept override { return "a statement that cannot wait came after waiting writes"; }
};

// Records every statement text while it lives (for tests and the command line's trace).
class KXCOMMON_CORE_EXPORT SqlTraceCapture
{
public:
    explicit SqlTraceCapture(TCSqlConnection *connection = compSqlConnection);
    ~SqlTraceCapture();
    SqlTraceCapture(const SqlTraceCapture &) = delete;
    SqlTraceCapture &operator=(const SqlTraceCapture &) = delete;

    const QStringList &statements() const { return m_statements; }
    void clear() { m_statements.clear(); }

private:
    QStringList m_statements;
    QMetaObject::Connection m_connection;
};

} // namespace kx
