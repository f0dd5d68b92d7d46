// SPDX-License-Identifier: LGPL-2.1-or-later
// The one-statement rule and the connection string, without a server.
#include "kxerror.h"
#include "sqlconnection.h"
#include "sqldialect.h"
#include "sqlquery.h"
#include "testdatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SingleStatement, AcceptsOneStatementAndStripsTheSemicolon)
{
    const struct {
        QString sql;
        QString expected;
    } cases[] = {
        { u"select 1"_s, u"select 1"_s },
        { u"select 1;"_s, u"select 1"_s },
        { u"select 1; ; \n"_s, u"select 1"_s },
        { u"insert into t values ('a;b')"_s, u"insert into t values ('a;b')"_s },
        { u"select 'it''s; fine' from t"_s, u"select 'it''s; fine' from t"_s },
        { u"select \"a;b\" from t"_s, u"select \"a;b\" from t"_s },
        { u"select 1 -- ; drop table t\nfrom t"_s, u"select 1 -- ; drop table t\nfrom t"_s },
        { u"select 1 /* ; drop */ from t"_s, u"select 1 /* ; drop */ from t"_s },
        // An unescaped quote in a value keeps the ";" inside a literal: one (broken) statement.
        { u"insert into t values ('O'Brien'); delete from t"_s, u"insert into t values ('O'Brien'); delete from t"_s },
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::singleStatement(c.sql), c.expected) << c.sql.toStdString();
}

TEST(SingleStatement, RefusesASecondStatement)
{
    const QString cases[] = {
        u"select 1; drop table t"_s,
        u"insert into t values ('x'); delete from t"_s,
        u"select 'a''b'; drop table t"_s,
        u"select 1 /* x */; delete from t"_s,
        u"select 1;select 2;"_s,
    };
    for (const QString &sql : cases)
        EXPECT_THROW(kx::singleStatement(sql), kx::DatabaseError) << sql.toStdString();
}

TEST(NullsLowest, StatesTheNullOrderOfEachItem)
{
    const kx::SqlLexis postgres = kx::postgresDialect().lexis();
    const struct {
        QString sql;
        QString expected;
    } cases[] = {
        { u"select a from t order by a"_s, u"select a from t order by a NULLS FIRST"_s },
        { u"select a from t ORDER  BY a DESC, b asc,c"_s,
          u"select a from t ORDER  BY a DESC NULLS LAST, b asc NULLS FIRST,c NULLS FIRST"_s },
        { u"select a from t order by a nulls last, b desc\nlimit 1"_s,
          u"select a from t order by a nulls last, b desc NULLS LAST\nlimit 1"_s },
        { u"select (select x from u order by f(y, z) desc limit 1) from t order by 1 offset 2"_s,
          u"select (select x from u order by f(y, z) desc NULLS LAST limit 1) from t order by 1 NULLS FIRST offset 2"_s },
        { u"select 'order by x' from t order by \"desc\" , $$x$$ /* order by y */"_s,
          u"select 'order by x' from t order by \"desc\" NULLS FIRST , $$x$$ NULLS FIRST /* order by y */"_s },
        { u"select a from t where b='x' -- order by a"_s, u"select a from t where b='x' -- order by a"_s },
        { u"select a from border by_a"_s, u"select a from border by_a"_s },
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::withNullsLowest(c.sql, postgres), c.expected) << c.sql.toStdString();
}

TEST(ConnectionString, ParsesEachProduct)
{
    const auto sqlite = TCSqlConnection::parseConnectionString(u"sqlite:/tmp/a b.db"_s);
    EXPECT_EQ(sqlite.product, u"sqlite"_s);
    EXPECT_EQ(sqlite.database, u"/tmp/a b.db"_s);

    const auto pg = TCSqlConnection::parseConnectionString(u"postgres://kx:geh:eim@127.0.0.1:5433/kxtest"_s);
    EXPECT_EQ(pg.product, u"postgres"_s);
    EXPECT_EQ(pg.user, u"kx"_s);
    EXPECT_EQ(pg.password, u"geh:eim"_s);
    EXPECT_EQ(pg.host, u"127.0.0.1"_s);
    EXPECT_EQ(pg.port, 5433);
    EXPECT_EQ(pg.database, u"kxtest"_s);

    const auto fb = TCSqlConnection::parseConnectionString(u"firebird://SYSDBA:masterkey@localhost:3050//var/db/k.fdb"_s);
    EXPECT_EQ(fb.product, u"firebird"_s);
    EXPECT_EQ(fb.port, 3050);
    EXPECT_EQ(fb.database, u"/var/db/k.fdb"_s);

    const auto noPassword = TCSqlConnection::parseConnectionString(u"postgres://kx@db/kx"_s);
    EXPECT_EQ(noPassword.password, QString());
    EXPECT_EQ(noPassword.port, 0);

    // Percent-encoded parts, an unencoded "@" in the password, an IPv6 host, options.
    const auto url = TCSqlConnection::parseConnectionString(
        u"postgres://wehr%2Fadmin:p@ss%2Fw%C3%B6rt@[::1]:6543/kx%20test?sslmode=require&application_name=Lager%20A"_s);
    EXPECT_EQ(url.user, u"wehr/admin"_s);
    EXPECT_EQ(url.password, u"p@ss/wört"_s);
    EXPECT_EQ(url.host, u"::1"_s);
    EXPECT_EQ(url.port, 6543);
    EXPECT_EQ(url.database, u"kx test"_s);
    EXPECT_EQ(url.options, (QList<std::pair<QString, QString>>{ { u"sslmode"_s, u"require"_s }, { u"application_name"_s, u"Lager A"_s } }));
}

TEST(ConnectionString, RefusesUnknownOrIncompleteOnes)
{
    const QString cases[] = { u"mysql://u:p@h:1/db"_s, u"oracle:x"_s, u"sqlite:"_s, u"postgres://localhost"_s,
                              u""_s, u"kxcommon.db"_s, u"postgres://u@h:99999/db"_s, u"postgres://u@[::1/db"_s,
                              u"postgres://u@h/db?sslmode"_s, u"postgres://u@h/"_s };
    for (const QString &text : cases) {
        TCSqlConnection connection;
        EXPECT_THROW(connection.Open(text), kx::DatabaseError) << text.toStdString();
        EXPECT_FALSE(connection.Connected());
    }
}

TEST(Connection, NotOpenFailsWithAClearError)
{
    TCSqlConnection connection;
    try {
        connection.execute(u"select 1"_s);
        FAIL() << "no error";
    } catch (const kx::DatabaseError &e) {
        EXPECT_TRUE(e.message().startsWith(u"Keine Datenbankverbindung geöffnet."_s));
    }
}

} // namespace

namespace {

TEST(BindParameters, WritesLiteralsOutsideQuotes)
{
    TCSqlQuery query;
    query.ParamByName(u"ID"_s).setAsString(u"O'Neill"_s);
    query.ParamByName(u"no"_s).setAsInteger(12);
    query.ParamByName(u"P"_s).setAsFloat(2.5);
    query.ParamByName(u"D"_s).setAsDate(QDate(2026, 11, 22));
    query.ParamByName(u"N"_s).Clear();
    auto lookup = [&](const QString &name) { return &query.ParamByName(name); };
    const struct {
        QString sql;
        QString expected;
    } cases[] = {
        { u"values(:ID, :NO,:p)"_s, u"values('O''Neill', 12,2.5)"_s },
        { u"where d=:D and n=:N"_s, u"where d='2026-11-22' and n=NULL"_s },
        { u"select ':ID' from t where x=:id"_s, u"select ':ID' from t where x='O''Neill'"_s },
        { u"select a::text from t"_s, u"select a::text from t"_s },
        { u"select 1"_s, u"select 1"_s },
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::bindParameters(c.sql, lookup), c.expected) << c.sql.toStdString();
    TCSqlQuery empty;
    EXPECT_THROW(kx::bindParameters(u"x=:MISSING"_s, [&](const QString &name) { return &empty.ParamByName(name); }),
                 kx::DatabaseError);
}

} // namespace
