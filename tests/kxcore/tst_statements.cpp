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
        QString sql, expected;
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
        QString sql, expected;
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

// Each part as "product|user|password|host|port|database|name=value&...".
TEST(ConnectionString, ParsesEachProduct)
{
    const std::pair<QString, QString> cases[] = {
        { u"sqlite:/tmp/a b.db"_s, u"sqlite||||0|/tmp/a b.db|"_s },
        { u"postgres://kx:geh:eim@127.0.0.1:5433/kxtest"_s, u"postgres|kx|geh:eim|127.0.0.1|5433|kxtest|"_s },
        { u"firebird://SYSDBA:masterkey@localhost:3050//var/db/k.fdb"_s, u"firebird|SYSDBA|masterkey|localhost|3050|/var/db/k.fdb|"_s },
        { u"postgres://kx@db/kx"_s, u"postgres|kx||db|0|kx|"_s },
        // Percent-encoded parts, an unencoded "@" in the password, an IPv6 host, options.
        { u"postgres://wehr%2Fadmin:p@ss%2Fw%C3%B6rt@[::1]:6543/kx%20test?sslmode=require&application_name=Lager%20A"_s,
          u"postgres|wehr/admin|p@ss/wört|::1|6543|kx test|sslmode=require&application_name=Lager A"_s },
    };
    for (const auto &[text, expected] : cases) {
        const kx::ConnectionParameters p = TCSqlConnection::parseConnectionString(text);
        QStringList options;
        for (const auto &[name, value] : p.options)
            options << name + u'=' + value;
        EXPECT_EQ(QStringList({ p.product, p.user, p.password, p.host, QString::number(p.port), p.database, options.join(u'&') })
                      .join(u'|'),
                  expected);
    }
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
    EXPECT_TRUE(kxtest::raised<kx::DatabaseError>([&] { connection.execute(u"select 1"_s); })
                    .startsWith(u"Keine Datenbankverbindung geöffnet."_s));
    EXPECT_THROW(connection.dialect(), kx::DatabaseError);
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
        QString sql, expected;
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
