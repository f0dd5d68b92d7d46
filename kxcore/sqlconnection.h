#pragma once

#include "sqldriver.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace kx {
class SqlDialect;
}

// The one database connection of the application. Every statement runs on its own and is
// committed when it returns; a text holding a second statement is refused before it is run.
class TCSqlConnection : public QObject
{
    Q_OBJECT

public:
    explicit TCSqlConnection(QObject *parent = nullptr);
    ~TCSqlConnection() override;

    // "sqlite:PATH", "postgres://user:pass@host:port/db" or "firebird://user:pass@host:port/PATH".
    void Open(const QString &connectionString);
    void Close();
    bool Connected() const { return m_driver != nullptr; }
    QString connectionString() const { return m_connectionString; }

    // Runs one statement; throws kx::DatabaseError (no connection, a refused or failing statement).
    kx::SqlResult execute(const QString &sql);
    // Streams a binary value into or out of a row's column (see kx::SqlDriver); the trace sees
    // the statement with "<Binärdaten>" in place of the bytes.
    void writeBlob(const kx::BlobLocation &at, QIODevice &source);
    bool readBlob(const kx::BlobLocation &at, QIODevice &target);

    // The named lock of the database (see kx::SqlLock); nested calls count, the outermost
    // release frees it.
    void lock(const QString &name);
    void unlock();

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
    // Every SQL text that is about to reach the database.
    void statementExecuted(const QString &sql);

private:
    QStringList firstColumn(const QString &sql);

    std::unique_ptr<kx::SqlDriver> m_driver;
    QString m_connectionString;
    int m_lockDepth = 0;
};

// The application's connection (the host opens it before calling the package).
extern TCSqlConnection *compSqlConnection;

namespace kx {

struct SqlLexis;

// The statement text without a trailing ";"; throws DatabaseError when a second statement
// follows a ";" outside string literals, quoted names and comments, read as the product reads
// them (standard SQL when no lexis is given).
QString singleStatement(const QString &sql);
QString singleStatement(const QString &sql, const SqlLexis &lexis);

// Holds a named lock of the database while it lives, so that work which reads values and
// writes them back (a stock booking) is not interleaved with the same work of another
// workstation. The statements inside still commit as they always do; the lock's own statements
// are not part of the trace.
class SqlLock
{
public:
    explicit SqlLock(const QString &name, TCSqlConnection *connection = compSqlConnection);
    ~SqlLock();
    SqlLock(const SqlLock &) = delete;
    SqlLock &operator=(const SqlLock &) = delete;

private:
    TCSqlConnection *m_connection;
};

// Records every statement text while it lives (for tests and the command line's trace).
class SqlTraceCapture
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
