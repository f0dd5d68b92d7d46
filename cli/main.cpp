// SPDX-License-Identifier: LGPL-2.1-or-later
// kxcommon: the package's functions on the command line, for scripts and other programs.
#include "command.h"

#include <kxcommon/version.h>

#include "globals.h"
#include "kxerror.h"
#include "sqlconnection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <memory>

using namespace Qt::StringLiterals;

QList<CliCommand> &cliCommands()
{
    static QList<CliCommand> commands;
    return commands;
}

void registerCommand(CliCommand command)
{
    cliCommands() << std::move(command);
}

namespace {
CliCommand &registered(const QString &name)
{
    for (CliCommand &command : cliCommands())
        if (command.name == name)
            return command;
    qFatal("kxcommon: no command \"%s\" registered", qPrintable(name));
}
} // namespace

void cliRequire(const QString &command, const QList<std::pair<QString, QString>> &tables)
{
    registered(command).tables << tables;
}

void cliGraphics(const QStringList &commands)
{
    for (const QString &command : commands)
        registered(command).graphics = true;
}

void cliDetails(const QString &command, const QString &details)
{
    registered(command).details = details;
}

namespace {

const QString defaultDatabase = u"sqlite:kxcommon.db"_s;

const QString globalOptions =
    u"  --db VERBINDUNG  sqlite:PFAD (Vorgabe: $KXCOMMON_DB, sonst sqlite:kxcommon.db),\n"
    u"                   postgres://benutzer:kennwort@rechner:port/datenbank,\n"
    u"                   firebird://benutzer:kennwort@rechner:port/PFAD; auch --db=VERBINDUNG\n"
    u"  --json           Ergebnis als ein JSON-Dokument auf der Standardausgabe, Fehler als\n"
    u"                   JSON-Objekt auf der Standardfehlerausgabe\n"
    u"  --verbose        bei Datenbankfehlern auch die Anweisung zeigen\n"
    u"  --help           Hilfe (nach einem Befehl: die Hilfe des Befehls)\n"
    u"  --version        Version des Pakets\n"
    u"  --               beendet die Optionen; was folgt, sind Argumente\n"_s;

QString helpText()
{
    QString text = u"Aufruf: kxcommon [--db VERBINDUNG] [--json] BEFEHL [ARGUMENTE] [--] [TEXTE]\n\n"_s + globalOptions
        + u"\nBefehle:\n"_s;
    for (const CliCommand &command : cliCommands())
        text += u"  %1 %2\n      %3\n"_s.arg(command.name, command.usage, command.summary);
    return text;
}

// The longest registered name that the words begin with ("modules add" before "modules").
const CliCommand *findCommand(QStringList &words)
{
    const CliCommand *best = nullptr;
    int bestLength = 0;
    for (const CliCommand &command : cliCommands()) {
        const QStringList name = command.name.split(u' ');
        if (name.size() > words.size() || name.size() <= bestLength)
            continue;
        if (words.mid(0, name.size()) == name) {
            best = &command;
            bestLength = int(name.size());
        }
    }
    if (best)
        words = words.mid(bestLength);
    return best;
}

QString commandHelp(const CliCommand &command)
{
    QString text = u"Aufruf: kxcommon [--db VERBINDUNG] [--json] %1 %2\n  %3\n"_s.arg(command.name, command.usage,
                                                                                          command.summary);
    if (!command.details.isEmpty())
        text += u"\n"_s + command.details;
    else if (command.usage.isEmpty())
        text += u"\nKeine Argumente und keine eigenen Optionen.\n"_s;
    QStringList inits;
    for (const auto &[table, init] : command.tables)
        if (!inits.contains(init))
            inits << init;
    if (!inits.isEmpty())
        text += u"\nBraucht die Tabellen von: kxcommon "_s + inits.join(u", kxcommon "_s) + u'\n';
    return text + u"\nAllgemeine Optionen:\n"_s + globalOptions;
}

// A command that creates tables may make a new SQLite file; any other must find it, so that a
// mistyped path does not silently make an empty database.
bool createsTables(const CliCommand &command)
{
    return command.name == u"init"_s || command.name.endsWith(u" init"_s);
}

void checkDatabase(const CliCommand &command, const QString &database)
{
    if (createsTables(command) || !database.startsWith(u"sqlite:"_s))
        return;
    const QString path = database.mid(7);
    if (!path.isEmpty() && !QFileInfo::exists(path))
        throw CliInputError{ u"Die SQLite-Datenbank \"%1\" gibt es nicht. Eine neue Datenbank legt ein init-Befehl an, "
                             u"z. B. kxcommon --db %2 sys init."_s.arg(path, database) };
}

void checkTables(const CliCommand &command)
{
    if (command.tables.isEmpty())
        return;
    const QStringList existing = compSqlConnection->GetTableNames();
    for (const auto &[table, init] : command.tables)
        if (!existing.contains(table, Qt::CaseInsensitive))
            throw CliInputError{ u"Die Tabelle \"%1\" fehlt. Bitte zuerst `kxcommon %2` ausführen."_s.arg(table, init) };
}

// A database error as a sentence; the statement only when asked for.
QString databaseMessage(const kx::DatabaseError &e, bool verbose)
{
    if (verbose || (e.nativeText().isEmpty() && e.statement().isEmpty()))
        return e.message();
    QString text = e.message();
    if (!e.statement().isEmpty())
        text.remove(e.statement());
    // What the caller said around the error (a document not booked) stays; the product's own
    // words are said once, in one sentence.
    QStringList lines;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (!e.nativeText().isEmpty() && line.startsWith(u"SQL-Fehler"_s))
            break;
        lines << line.trimmed();
    }
    if (!e.nativeText().isEmpty())
        lines << u"Die Datenbank hat die Anweisung abgelehnt: "_s + e.nativeText().section(u'\n', 0, 0);
    QString message = lines.join(u'\n');
    while (message.endsWith(u':'))
        message.chop(1);
    return message + u" (--verbose zeigt die Anweisung)"_s;
}

int fail(const CliContext &context, const QString &command, const QString &message, int code, const QString &usage = {})
{
    QTextStream err(stderr);
    if (context.json) {
        QJsonObject error{ { u"error"_s, message }, { u"exitCode"_s, code } };
        error.insert(u"command"_s, cliTextOrNull(command));
        if (!usage.isEmpty())
            error.insert(u"usage"_s, usage);
        err << QJsonDocument(error).toJson(QJsonDocument::Indented);
    } else {
        err << "kxcommon" << (command.isEmpty() ? QString() : u" "_s + command) << ": " << message << '\n';
        if (!usage.isEmpty())
            err << "Aufruf: " << usage << '\n';
    }
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    registerRegistryCommands();
    registerSysCommands();
    registerStockCommands();
    registerDispatchCommands();
    registerKatsCommands();
    registerTenantCommands();
    registerImportCommands();
    registerSymbolsCommands();
    registerDocumentCommands();
    QTextStream out(stdout);

    CliContext context;
    context.database = qEnvironmentVariable("KXCOMMON_DB", defaultDatabase);
    bool help = false;
    QStringList words;
    // The words are read before the application object exists: the command decides its kind.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--"_s) {
            words << u"--"_s << arguments.mid(i + 1);
            break;
        }
        if (argument == u"--db"_s) {
            if (i + 1 >= arguments.size())
                return fail(context, {}, u"--db erwartet eine Verbindungsangabe."_s, 2);
            context.database = arguments.at(++i);
        } else if (argument.startsWith(u"--db="_s)) {
            context.database = argument.mid(5);
        } else if (argument == u"--json"_s) {
            context.json = true;
        } else if (argument == u"--verbose"_s) {
            context.verbose = true;
        } else if (argument == u"--version"_s) {
            out << "kxcommon " << kx::libraryVersion() << '\n';
            return 0;
        } else if (argument == u"--help"_s || argument == u"-h"_s) {
            help = true;
        } else {
            words << argument;
        }
    }

    const CliCommand *command = findCommand(words);
    if (help) {
        out << (command ? commandHelp(*command) : helpText());
        return 0;
    }
    if (arguments.isEmpty()) {
        QTextStream(stderr) << helpText();
        return 2;
    }
    if (!command)
        return fail(context, {}, u"unbekannter Befehl \"%1\". Siehe kxcommon --help."_s.arg(words.join(u' ')), 2);
    context.optionsEnd = int(words.indexOf(u"--"_s));
    if (context.optionsEnd < 0)
        context.optionsEnd = int(words.size());
    else
        words.removeAt(context.optionsEnd);
    context.args = words;

    // Commands that draw, open documents or keep forms get a widgets application, on the
    // offscreen platform when there is no display and no platform is chosen.
    if (command->graphics && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Deliberate: without a desktop session the graphics application warns about a missing
    // runtime folder it never needs here; that line would only confuse the command's output.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"_s))
                previous(type, context, message);
        });
    const std::unique_ptr<QCoreApplication> application(command->graphics ? new QApplication(argc, argv)
                                                                          : new QCoreApplication(argc, argv));
    cApplicationPath = QCoreApplication::applicationDirPath(); // where the symbol pack is looked for

    // The connection closes on every way out, before the application object goes.
    struct CloseConnection
    {
        ~CloseConnection() { compSqlConnection->Close(); }
    } closeConnection;
    const QString usage = u"kxcommon "_s + command->name + u' ' + command->usage;
    try {
        if (command->needsDatabase) {
            checkDatabase(*command, context.database);
            compSqlConnection->Open(context.database);
            checkTables(*command);
        }
        const CliOutput output = command->run(context);
        if (context.json) {
            const QJsonDocument document = output.json.isArray() ? QJsonDocument(output.json.toArray())
                                                                  : QJsonDocument(output.json.toObject());
            out << document.toJson(QJsonDocument::Indented);
        } else {
            out << output.text;
        }
        return 0;
    } catch (const CliUsageError &e) {
        return fail(context, command->name, e.message, 2, usage);
    } catch (const CliInputError &e) {
        return fail(context, command->name, e.message, 1);
    } catch (const kx::DatabaseError &e) {
        return fail(context, command->name, databaseMessage(e, context.verbose), 1);
    } catch (const kx::Error &e) {
        return fail(context, command->name, e.message(), 1);
    }
}
