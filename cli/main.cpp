// kxcommon: the package's functions on the command line, for scripts and other programs.
#include "command.h"

#include "kxerror.h"
#include "sqlconnection.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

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

const QString defaultDatabase = u"sqlite:kxcommon.db"_s;

QString helpText()
{
    QString text = u"Aufruf: kxcommon [--db VERBINDUNG] [--json] BEFEHL [ARGUMENTE] [--] [TEXTE]\n\n"
                   u"  --db VERBINDUNG  sqlite:PFAD (Vorgabe: sqlite:kxcommon.db),\n"
                   u"                   postgres://benutzer:kennwort@rechner:port/datenbank,\n"
                   u"                   firebird://benutzer:kennwort@rechner:port/PFAD\n"
                   u"  --json           Ergebnis als ein JSON-Dokument auf der Standardausgabe\n"
                   u"  --help           diese Hilfe (auch nach einem Befehl)\n"
                   u"  --               beendet die Optionen; was folgt, sind Argumente\n\n"
                   u"Befehle:\n"_s;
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    registerRegistryCommands();
    registerSysCommands();
    registerStockCommands();
    registerDispatchCommands();
    registerKatsCommands();
    registerTenantCommands();

    CliContext context;
    context.database = defaultDatabase;
    bool help = false;
    QStringList words;
    const QStringList arguments = app.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--"_s) {
            words << u"--"_s << arguments.mid(i + 1);
            break;
        }
        if (argument == u"--db"_s) {
            if (i + 1 >= arguments.size()) {
                err << "kxcommon: --db erwartet eine Verbindungsangabe.\n";
                return 2;
            }
            context.database = arguments.at(++i);
        } else if (argument == u"--json"_s) {
            context.json = true;
        } else if (argument == u"--help"_s || argument == u"-h"_s) {
            help = true;
        } else {
            words << argument;
        }
    }

    const CliCommand *command = findCommand(words);
    if (help || (words.isEmpty() && !command)) {
        if (command)
            out << "Aufruf: kxcommon [--db VERBINDUNG] [--json] " << command->name << ' ' << command->usage << "\n  "
                << command->summary << '\n';
        else
            out << helpText();
        return help ? 0 : 2;
    }
    if (!command) {
        err << "kxcommon: unbekannter Befehl \"" << words.join(u' ') << "\". Siehe kxcommon --help.\n";
        return 2;
    }
    context.optionsEnd = int(words.indexOf(u"--"_s));
    if (context.optionsEnd < 0)
        context.optionsEnd = int(words.size());
    else
        words.removeAt(context.optionsEnd);
    context.args = words;

    // The connection closes on every way out, before the application object goes.
    struct CloseConnection
    {
        ~CloseConnection() { compSqlConnection->Close(); }
    } closeConnection;
    try {
        if (command->needsDatabase)
            compSqlConnection->Open(context.database);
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
        err << "kxcommon " << command->name << ": " << e.message << "\nAufruf: kxcommon " << command->name << ' '
            << command->usage << '\n';
        return 2;
    } catch (const kx::Error &e) {
        err << "kxcommon " << command->name << ": " << e.message() << '\n';
        return 1;
    }
}
